#include "game/flow/game_controller.h"

#include "engine/routine/wait_for_seconds.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"

namespace {

// A beat with no level on screen, so a rebuild reads as a change of scene.
constexpr engine::WaitForSeconds kRebuildPause{0.1f};
// Long enough for the characters' dance to be seen before the end screen.
constexpr engine::WaitForSeconds kEndScreenDelay{3.0f};

}  // namespace

void GameController::Register() {
    engine::RegisterComponent<GameController>("GameController", [](auto& type) {
        type.Field("drawLine", &GameController::drawLine)
            .Field("level", &GameController::level)
            .Operation("TapToPlay", &GameController::TapToPlay)
            .Operation("Next", &GameController::Next)
            .Operation("Previous", &GameController::Previous)
            .Operation("Retry", &GameController::Retry);
    });
}

void GameController::Start() {
    StartRoutine(CreateLevel());
}

void GameController::TapToPlay() {
    drawLine->SetEnabled(true);
}

void GameController::Next() {
    GameManager::Instance()->PlayerProfile.Level++;
    StartRoutine(CreateLevel());
}

void GameController::Previous() {
    int& index = GameManager::Instance()->PlayerProfile.Level;
    if (index >= 1) {
        index--;
    }
    StartRoutine(CreateLevel());
}

void GameController::Retry() {
    StartRoutine(CreateLevel());
}

void GameController::EndGame(bool iswin) {
    drawLine->SetEnabled(false);
    StartRoutine(IEndGame(iswin));
}

engine::Routine GameController::CreateLevel() {
    if (level) {
        engine::Object::Destroy(level->sceneObject());
    }
    co_await kRebuildPause;
    const Level* original = GameManager::Instance()->GetLevel();
    if (original != nullptr) {
        // Two rebuilds asked for within the pause (a double tap on Retry)
        // would otherwise leave the first one's level in the scene for good.
        if (level) {
            engine::Object::Destroy(level->sceneObject());
        }
        const engine::Transform* pose = original->transform();
        level = engine::Object::Instantiate(original, pose->position(), pose->rotation());
    }
    drawLine->SetEnabled(false);
    UIMainManager::Instance()->HomeCanvas->Show();
}

engine::Routine GameController::IEndGame(bool iswin) {
    // On a loss too: the surviving characters and the fallen one all dance.
    if (level) {
        level->Win();
    }
    co_await kEndScreenDelay;
    UIMainManager::Instance()->EndCanvas->SetInfor(iswin);
}
