/*
 * Registers the screens a scene must or may supply, and on start empties the pop-up queue and sets
 * up the shared background. Other code reaches the screens through the singleton instance.
 */
#include "game/flow/ui_main_manager.h"

#include "engine/scene/component_registration.h"
#include "engine/ui/ui_manager.h"

void UIMainManager::Register() {
    engine::RegisterComponent<UIMainManager>("UIMainManager", [](auto& type) {
        type.Field("background", &UIMainManager::background)
            .Required()
            .Field("HomeCanvas", &UIMainManager::HomeCanvas)
            .Required()
            .Field("EndCanvas", &UIMainManager::EndCanvas)
            .Required()
            .Field("LevelSelect", &UIMainManager::LevelSelect);
    });
}

void UIMainManager::Start() {
    QueuePopup = {};
    // Background copies go under this manager, so they live and die with it.
    engine::UIManager::Instance().InitBackgroundQueue(background.Get(), transform());
}
