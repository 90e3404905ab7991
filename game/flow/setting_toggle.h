#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "game/common/game_setting.h"

// A button of the home screen that switches one of the player's settings:
// `on` shows while the setting is on and `off` while it is off (an icon
// each), whoever changed it. Its button's click calls Toggle.
class SettingToggle : public engine::Behaviour {
public:
    static void Register();

    GameSetting setting = GameSetting::Sound;
    engine::Handle<engine::SceneObject> on;
    engine::Handle<engine::SceneObject> off;

    // Switches the setting through the game manager, which reports it.
    void Toggle();

protected:
    void Update() override;
};
