#include "game/flow/die_type.h"

#include "engine/scene/enum_registration.h"

const engine::EnumRegistration<DieType> kDieType("DieType", {{"None", DieType::None},
                                                             {"Bullet", DieType::Bullet},
                                                             {"Laser", DieType::Laser},
                                                             {"Thorns", DieType::Thorns},
                                                             {"Saw", DieType::Saw}});
