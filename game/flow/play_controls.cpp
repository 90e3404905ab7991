/*
 * Compares the controls with the state of the home and end screens every frame, so no screen has
 * to announce that it opened or closed. Without a screen manager the controls show.
 */
#include "game/flow/play_controls.h"

#include "engine/scene/component_registration.h"
#include "game/flow/ui_main_manager.h"

void PlayControls::Register() {
    engine::RegisterComponent<PlayControls>(
        "PlayControls", [](auto& type) { type.Field("controls", &PlayControls::controls); });
}

void PlayControls::Update() {
    const UIMainManager* screens = UIMainManager::Instance();
    const bool screenShown =
        screens != nullptr && ((screens->HomeCanvas && screens->HomeCanvas->IsVisible()) ||
                               (screens->EndCanvas && screens->EndCanvas->IsVisible()));
    for (const engine::Handle<engine::SceneObject>& control : controls) {
        // Equal values mean the control is in the wrong state, so SetActive is called only on a
        // change.
        if (control && control->activeSelf() == screenShown) {
            control->SetActive(!screenShown);
        }
    }
}
