/*
 * Keeps a trap's state and routes it to the kind's Open or Close at the start and on each switch.
 * Calling those two directly leaves isOpen as it was.
 */
#include "game/hazards/trap.h"

#include "engine/scene/component_registration.h"

void Trap::Register() {
    engine::RegisterComponent<Trap>("Trap", [](auto& type) {
        type.Field("isOpen", &Trap::isOpen, false).Operation("ChangeState", &Trap::ChangeState);
    });
}

void Trap::OnEditor(bool open) {
    isOpen = open;
}

void Trap::Start() {
    if (isOpen) {
        Open();
    } else {
        Close();
    }
}

void Trap::ChangeState() {
    // Flipped before the call, so the kind's Open or Close already finds the new state.
    isOpen = !isOpen;
    if (isOpen) {
        Open();
    } else {
        Close();
    }
}
