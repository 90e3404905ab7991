/*
 * Ties the names used in scene files to the enum's values; a value added to the enum needs its
 * entry here as well.
 */
#include "game/flow/die_type.h"

#include "engine/scene/enum_registration.h"

void RegisterDieType() {
    engine::RegisterEnum<DieType>("DieType", {{"None", DieType::None},
                                              {"Bullet", DieType::Bullet},
                                              {"Laser", DieType::Laser},
                                              {"Thorns", DieType::Thorns},
                                              {"Saw", DieType::Saw}});
}
