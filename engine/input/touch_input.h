#pragma once

#include "engine/input/finger_event.h"

namespace engine {

// The finger events game code subscribes to. Raised by Input::Update in the
// frame's input stage: downs as they happen, then one update for every finger
// still touching, then ups.
struct TouchInput {
    static FingerEvent OnFingerDown;
    static FingerEvent OnFingerUpdate;
    static FingerEvent OnFingerUp;
};

}  // namespace engine
