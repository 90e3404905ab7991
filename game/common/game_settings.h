#pragma once

#include "game/common/game_setting.h"

// The player's choices, kept in the profile with the progress. Both start on;
// whatever plays a sound or vibrates asks first (GameManager::Settings()).
struct GameSettings {
    static void Register();

    bool Sound = true;
    bool Vibration = true;

    bool Of(GameSetting setting) const { return setting == GameSetting::Sound ? Sound : Vibration; }
    void Set(GameSetting setting, bool on) {
        (setting == GameSetting::Sound ? Sound : Vibration) = on;
    }

    bool operator==(const GameSettings&) const = default;
};
