#pragma once

#include "game/common/die_type.h"

namespace engine {
class Collider;
}

// What every deadly volume does to what touches it: a character ("Player")
// or a guard ("Enemy") dies by `dieType` through the Ihuman on the collider's
// object or its nearest parent, whichever of the two it is; anything else is
// left alone. A tagged collider without an Ihuman is a level fault: one error
// line and nobody dies. Once the game is decided nothing dies any more.
// True when a character or a guard was struck.
bool KillHuman(engine::Collider& other, DieType dieType);
