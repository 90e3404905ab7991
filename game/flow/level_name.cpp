/*
 * Polls the controller each frame and rewrites the text only when the level number has changed.
 */
#include "game/flow/level_name.h"

#include "engine/scene/component_registration.h"
#include "engine/ui/text.h"
#include "game/flow/game_controller.h"

void LevelName::Register() {
    engine::RegisterComponent<LevelName>("LevelName", [](auto& type) {
        type.Field("text", &LevelName::text)
            .Required()
            .Field("prefix", &LevelName::prefix, std::string("LEVEL "));
    });
}

void LevelName::Update() {
    const GameController* controller = GameController::Instance();
    const int number = controller != nullptr ? controller->levelNumber() : 0;
    // The remembered number starts at -1, so the first frame writes even for 0, which clears the
    // text when there is no controller.
    if (number == shown_) {
        return;
    }
    shown_ = number;
    text->SetText(number > 0 ? prefix + std::to_string(number) : std::string());
}
