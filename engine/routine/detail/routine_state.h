#pragma once

#include "engine/routine/coroutine.h"

#include "engine/routine/detail/routine_wait.h"
#include "engine/routine/routine.h"

namespace engine {

class RoutineScheduler;

// Book-keeping of one started routine. `top` is the coroutine that was
// started; `leaf` is the innermost nested routine it is awaiting, the one to
// resume. Destroying `top` destroys the nested ones with it.
struct RoutineState {
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (top) {
            top.destroy();
        }
    }

    Routine::Handle top;
    Routine::Handle leaf;
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr;
    RoutineWait wait;
    // Set while the routine's code is on the stack: its frame must not be
    // destroyed then, so a stop is only recorded and carried out when it
    // suspends.
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

}  // namespace engine
