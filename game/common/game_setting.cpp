/*
 * Ties the spellings "Sound" and "Vibration" to their enumeration values.
 */
#include "game/common/game_setting.h"

#include "engine/scene/enum_registration.h"

void RegisterGameSetting() {
    engine::RegisterEnum<GameSetting>(
        "GameSetting", {{"Sound", GameSetting::Sound}, {"Vibration", GameSetting::Vibration}});
}
