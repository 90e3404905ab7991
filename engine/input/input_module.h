#pragma once

// The face of engine/input: pointer state for game code and finger events.
// Game and library code include this or a header beside it, never engine/input/detail/.

#include "engine/input/finger.h"
#include "engine/input/finger_event.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/input/touch_input.h"
