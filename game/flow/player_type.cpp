/*
 * Pairs each character kind with its scene file name; a new kind needs its own entry here before a
 * scene can name it.
 */
#include "game/flow/player_type.h"

#include "engine/scene/enum_registration.h"

void RegisterPlayerType() {
    engine::RegisterEnum<PlayerType>("PlayerType", {{"Assassin", PlayerType::Assassin},
                                                    {"Thief", PlayerType::Thief},
                                                    {"Worker", PlayerType::Worker}});
}
