#pragma once

// The face of engine/routine: timed routines a behaviour starts and the waits they yield.
// Game and library code include this or a header beside it, never engine/routine/detail/.

#include "engine/routine/next_frame.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_ref.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait_for_end_of_frame.h"
#include "engine/routine/wait_for_seconds.h"
