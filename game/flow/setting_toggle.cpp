/*
 * Asks the game manager to flip a setting, and separately mirrors the current value in two icons.
 * Toggle leaves the icons alone; Update picks the change up by polling, so changes made elsewhere
 * show too.
 */
#include "game/flow/setting_toggle.h"

#include "engine/scene/component_registration.h"
#include "game/flow/game_manager.h"

void SettingToggle::Register() {
    engine::RegisterComponent<SettingToggle>("SettingToggle", [](auto& type) {
        type.Field("setting", &SettingToggle::setting, GameSetting::Sound)
            .Field("on", &SettingToggle::on)
            .Required()
            .Field("off", &SettingToggle::off)
            .Required()
            .Operation("Toggle", &SettingToggle::Toggle);
    });
}

void SettingToggle::Toggle() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->ChangeSetting(setting, !manager->PlayerProfile.Settings.Of(setting));
    }
}

void SettingToggle::Update() {
    const bool isOn = GameManager::Settings().Of(setting);
    if (on->activeSelf() != isOn) {
        on->SetActive(isOn);
    }
    // The off icon must be the opposite of the setting, so equal values mean it needs switching.
    if (off->activeSelf() == isOn) {
        off->SetActive(!isOn);
    }
}
