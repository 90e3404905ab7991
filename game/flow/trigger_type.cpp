/*
 * Pairs each floor button kind with its scene file name; the strings must keep matching what
 * existing scenes hold.
 */
#include "game/flow/trigger_type.h"

#include "engine/scene/enum_registration.h"

void RegisterTriggerType() {
    engine::RegisterEnum<TriggerType>("TriggerType", {{"Laser", TriggerType::Laser},
                                                      {"Thorn", TriggerType::Thorn},
                                                      {"DoorSafe", TriggerType::DoorSafe}});
}
