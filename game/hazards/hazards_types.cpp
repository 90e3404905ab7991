#include "game/hazards/hazards_types.h"

#include "game/hazards/door.h"
#include "game/hazards/door_safe.h"
#include "game/hazards/door_trigger.h"
#include "game/hazards/laser.h"
#include "game/hazards/laser_trap.h"
#include "game/hazards/saw_trap.h"
#include "game/hazards/spin.h"
#include "game/hazards/trap.h"
#include "game/hazards/trap_button.h"
#include "game/hazards/trigger_trap.h"

void RegisterHazardsTypes() {
    // The base first, so the kinds that name it as theirs find it registered.
    Trap::Register();
    LaserTrap::Register();
    Laser::Register();
    SawTrap::Register();
    TriggerTrap::Register();
    DoorSafe::Register();
    TrapButton::Register();
    Door::Register();
    DoorTrigger::Register();
    Spin::Register();
}
