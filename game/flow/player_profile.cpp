#include "game/flow/player_profile.h"

#include "engine/scene/record_registration.h"

const engine::RecordRegistration<PlayerProfile> kPlayerProfileType(
    "PlayerProfile", [](auto& record) { record.Field("Level", &PlayerProfile::Level, 0); });
