/*
 * Registers the doorway marker by name alone, as it has no fields to load.
 */
#include "game/hazards/door_trigger.h"

#include "engine/scene/component_registration.h"

void DoorTrigger::Register() {
    engine::RegisterComponent<DoorTrigger>("DoorTrigger");
}
