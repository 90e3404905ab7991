/*
 * Drives play as a cycle: Start subscribes to the screens and builds the first level, a tap
 * switches path drawing on, EndGame settles the outcome, and the end screen's buttons lead back to
 * CreateLevel. Rebuilding and the end screen are routines with waits in them, so requests can
 * overlap; `gameOver_` and `ending_` keep a game from being decided twice or showing its panel
 * over the next level. Levels reached and won are written to the GameManager's profile first and
 * announced through onProfileChanged afterwards.
 */
#include "game/flow/game_controller.h"

#include "engine/platform/log.h"
#include "engine/routine/wait_for_seconds.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/common/haptics.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"

namespace {

// A beat with no level on screen, so a rebuild reads as a change of scene.
constexpr engine::WaitForSeconds kRebuildPause{0.1f};
// Long enough for the characters' dance to be seen before the end screen.
constexpr engine::WaitForSeconds kEndScreenDelay{3.0f};

}  // namespace

void GameController::Register() {
    engine::RegisterComponent<GameController>("GameController", [](auto& type) {
        type.Field("drawLine", &GameController::drawLine)
            .Required()
            .Field("level", &GameController::level)
            .Field("winSound", &GameController::winSound)
            .Field("loseSound", &GameController::loseSound)
            .Operation("TapToPlay", &GameController::TapToPlay)
            .Operation("Next", &GameController::Next)
            .Operation("Previous", &GameController::Previous)
            .Operation("Retry", &GameController::Retry);
    });
}

void GameController::Start() {
    ListenToScreens();
    StartRoutine(CreateLevel());
}

void GameController::TapToPlay() {
    drawLine->SetEnabled(true);
}

// The index grows without limit and is wrapped when read: after the third of three levels it
// becomes 3, which builds the first again. Without a manager the routine still runs and can bring
// up the home screen.
void GameController::Next() {
    if (GameManager* manager = Manager()) {
        manager->PlayerProfile.Level++;
    }
    StartRoutine(CreateLevel());
}

void GameController::Previous() {
    if (GameManager* manager = Manager()) {
        int& index = manager->PlayerProfile.Level;
        if (index >= 1) {
            index--;
        }
    }
    StartRoutine(CreateLevel());
}

void GameController::Retry() {
    StartRoutine(CreateLevel());
}

void GameController::PlayLevel(int place) {
    if (GameManager* manager = Manager()) {
        manager->PlayerProfile.Level = place;
    }
    StartRoutine(CreateLevel());
}

void GameController::EndGame(bool iswin) {
    if (gameOver_) {
        return;
    }
    // Set before sounds or listeners run, so an EndGame call made from one of them returns at
    // once.
    gameOver_ = true;
    drawLine->SetEnabled(false);
    if (const engine::Handle<engine::AudioSource>& sound = iswin ? winSound : loseSound) {
        sound->Play();
    }
    if (iswin) {
        Haptics::Win();
    } else {
        Haptics::Death();
    }
    // The win is marked by place in the list, not by the running index: with five levels and index
    // 7 the number is 3, so place 2 is marked. `levelNumber_` is 0 until a level is built from a
    // template, and then there is nothing to mark.
    if (GameManager* manager = Manager(); iswin && manager != nullptr && levelNumber_ > 0) {
        manager->PlayerProfile.MarkWon(levelNumber_ - 1);
        manager->onProfileChanged.Invoke(ProfileChange::Won);
    }
    onEndGame.Invoke(iswin);
    ending_ = StartRoutine(IEndGame(iswin));
}

bool GameController::GameIsOver() {
    const GameController* controller = Instance();
    return controller != nullptr && controller->isGameOver();
}

engine::Routine GameController::CreateLevel() {
    StopRoutine(ending_);
    ending_ = {};
    gameOver_ = false;
    LetGoOfLevelHoldingItself();
    if (level) {
        engine::Object::Destroy(level->sceneObject());
    }
    co_await kRebuildPause;
    // The template is chosen after the pause, so a level index changed meanwhile counts. Without a
    // template no level is built and Built is not raised, but drawing still goes off and the home
    // screen is shown.
    GameManager* manager = Manager();
    const Level* original = manager != nullptr ? manager->GetLevel() : nullptr;
    if (original != nullptr) {
        // Two rebuilds asked for within the pause (a double tap on Retry)
        // would otherwise leave the first one's level in the scene for good.
        if (level) {
            engine::Object::Destroy(level->sceneObject());
        }
        // The copy takes the template's own pose, so levels need not be authored at the origin.
        const engine::Transform* pose = original->transform();
        level = engine::Object::Instantiate(original, pose->position(), pose->rotation());
        ConnectCharacters(*level, manager->config.Get());
        levelNumber_ = manager->LevelNumber(manager->PlayerProfile.Level);
        manager->PlayerProfile.Reach(manager->PlayerProfile.Level);
    }
    drawLine->SetEnabled(false);
    if (UIMainManager* screens = Screens()) {
        screens->HomeCanvas->Show();
    }
    // Raised last, when the level stands, its number is set and the profile has recorded it as
    // reached.
    if (original != nullptr) {
        manager->onProfileChanged.Invoke(ProfileChange::Built);
    }
}

engine::Routine GameController::IEndGame(bool iswin) {
    // On a loss too: the surviving characters and the fallen one all dance.
    if (level) {
        level->Win();
    }
    co_await kEndScreenDelay;
    if (UIMainManager* screens = Screens()) {
        screens->EndCanvas->SetInfor(iswin);
    }
}

// Dropping the handle keeps CreateLevel from destroying the level; that object then stays in the
// scene beside the new copy.
void GameController::LetGoOfLevelHoldingItself() {
    if (level &&
        (level->sceneObject() == sceneObject() || transform()->IsChildOf(*level->transform()))) {
        engine::Log::Error("GameController: its level '" + level->name() +
                           "' holds the controller itself, so it is kept, not rebuilt");
        level = nullptr;
    }
}

GameManager* GameController::Manager() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr && !reportedNoManager_) {
        engine::Log::Error("GameController: the scene has no GameManager, so no level is built");
        reportedNoManager_ = true;
    }
    return manager;
}

UIMainManager* GameController::Screens() {
    UIMainManager* screens = UIMainManager::Instance();
    if (screens == nullptr && !reportedNoScreens_) {
        engine::Log::Error("GameController: the scene has no UIMainManager, so no screen shows");
        reportedNoScreens_ = true;
    }
    return screens;
}

void GameController::ListenToScreens() {
    UIMainManager* screens = Screens();
    if (screens == nullptr) {
        return;
    }
    // The handlers hold a handle instead of `this`, because the screens may outlive the
    // controller; once it is gone they do nothing.
    const engine::Handle<GameController> self(this);
    if (screens->HomeCanvas) {
        screens->HomeCanvas->onTapToPlay.Subscribe([self] {
            if (self) {
                self->TapToPlay();
            }
        });
    }
    if (screens->EndCanvas) {
        screens->EndCanvas->onRetry.Subscribe([self] {
            if (self) {
                self->Retry();
            }
        });
        screens->EndCanvas->onNext.Subscribe([self] {
            if (self) {
                self->Next();
            }
        });
    }
    if (screens->LevelSelect) {
        screens->LevelSelect->onChooseLevel.Subscribe([self](int place) {
            if (self) {
                self->PlayLevel(place);
            }
        });
    }
}

// Runs for each built level, as every copy brings its own characters. Several deaths may call
// EndGame, and only the first call for a level counts.
void GameController::ConnectCharacters(Level& built, Config* config) {
    const engine::Handle<GameController> self(this);
    // Inactive characters too: one switched on later still dies into a loss.
    for (Player* player : built.GetComponentsInChildren<Player>(true)) {
        player->config = config;
        player->onDie.Subscribe([self](DieType) {
            if (self) {
                self->EndGame(false);
            }
        });
    }
}
