#include "game/flow/trigger_type.h"

#include "engine/scene/enum_registration.h"

const engine::EnumRegistration<TriggerType> kTriggerType("TriggerType",
                                                         {{"Laser", TriggerType::Laser},
                                                          {"Thorn", TriggerType::Thorn},
                                                          {"DoorSafe", TriggerType::DoorSafe}});
