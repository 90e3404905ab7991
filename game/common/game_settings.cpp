/*
 * Describes both switches as record fields whose defaults match the struct's own initial values.
 */
#include "game/common/game_settings.h"

#include "engine/scene/record_registration.h"

void GameSettings::Register() {
    engine::RegisterRecord<GameSettings>("GameSettings", [](auto& record) {
        record.Field("Sound", &GameSettings::Sound, true)
            .Field("Vibration", &GameSettings::Vibration, true);
    });
}
