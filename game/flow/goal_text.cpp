/*
 * Compares the controller's current level with the last one shown on every frame, and writes the
 * goal only when the two differ.
 */
#include "game/flow/goal_text.h"

#include "engine/scene/component_registration.h"
#include "engine/ui/text.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"

void GoalText::Register() {
    engine::RegisterComponent<GoalText>(
        "GoalText", [](auto& type) { type.Field("text", &GoalText::text).Required(); });
}

void GoalText::Update() {
    GameController* controller = GameController::Instance();
    Level* level = controller != nullptr ? controller->level.Get() : nullptr;
    // Before the first build both are null, so the text keeps its authored words.
    if (level == shown_.Get()) {
        return;
    }
    shown_ = level;
    text->SetText(level != nullptr ? level->goal : std::string());
}
