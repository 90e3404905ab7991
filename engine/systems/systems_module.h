#pragma once

// The face of engine/systems: the standard set of world systems.
// Game and library code include this or a header beside it, never engine/systems/detail/.

#include "engine/systems/standard_systems.h"
