/*
 * Makes the settings a scene component with fields set by name; the game controller hands the
 * manager's config to each player it builds.
 */
#include "game/flow/config.h"

#include "engine/scene/component_registration.h"

const auto kConfigFields = [](auto& type) {
    type.Field("PlayerType", &Config::PlayerType, PlayerType::Assassin)
        .Field("speedplayer", &Config::speedplayer, 4.0f)
        .Field("timetriggerplay", &Config::timetriggerplay, 0.0f);
};

void Config::Register() {
    engine::RegisterComponent<Config>("Config", kConfigFields);
}
