#include "game/flow/config.h"

#include "engine/scene/component_registration.h"

const engine::ComponentRegistration<Config> kConfigType("Config", [](auto& type) {
    type.Field("PlayerType", &Config::PlayerType, PlayerType::Assassin)
        .Field("speedplayer", &Config::speedplayer, 4.0f)
        .Field("timetriggerplay", &Config::timetriggerplay, 0.0f);
});
