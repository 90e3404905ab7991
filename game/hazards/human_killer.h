#pragma once

#include "game/common/die_type.h"

namespace engine {
class Collider;
}

// What every deadly volume does to what touches it: a character ("Player")
// or a guard ("Enemy") dies by `dieType` through its Ihuman, whichever of
// the two it is; anything else is left alone. A tagged collider without an
// Ihuman is a level fault: one error line and nobody dies.
void KillHuman(engine::Collider& other, DieType dieType);
