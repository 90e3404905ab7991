#pragma once

#include "engine/scene/component.h"
#include "game/common/player_type.h"

// The tuning record, a data asset: a prefab whose root carries only this
// component (assets/data/config.json), shared by reference so every scene
// reads the same values.
class Config : public engine::Component {
public:
    static void Register();

    // Kept with the tuning data; the game reads each character's own kind.
    ::PlayerType PlayerType = ::PlayerType::Assassin;
    // Walking speed along a drawn route, scene units per second.
    float speedplayer = 4.0f;
    // Kept with the tuning data; the game does not read it.
    float timetriggerplay = 0.0f;
};
