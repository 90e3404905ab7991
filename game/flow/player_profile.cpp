/*
 * Describes the player's progress record to scene files, with level 0 as the default.
 */
#include "game/flow/player_profile.h"

#include "engine/scene/record_registration.h"

void PlayerProfile::Register() {
    engine::RegisterRecord<PlayerProfile>(
        "PlayerProfile", [](auto& record) { record.Field("Level", &PlayerProfile::Level, 0); });
}
