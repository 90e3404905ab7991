#include "game/flow/player_type.h"

#include "engine/scene/enum_registration.h"

const engine::EnumRegistration<PlayerType> kPlayerType("PlayerType",
                                                       {{"Assassin", PlayerType::Assassin},
                                                        {"Thief", PlayerType::Thief},
                                                        {"Worker", PlayerType::Worker}});
