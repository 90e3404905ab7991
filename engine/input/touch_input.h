#pragma once

#include "engine/input/detail/current_finger_event.h"

namespace engine {

// The finger events game code subscribes to, those of the current world.
// Raised by its input stage: downs as they happen, then one update for every
// finger still touching, then ups.
struct TouchInput {
    static constexpr CurrentFingerEvent OnFingerDown{CurrentFingerEvent::Phase::Down};
    static constexpr CurrentFingerEvent OnFingerUpdate{CurrentFingerEvent::Phase::Update};
    static constexpr CurrentFingerEvent OnFingerUp{CurrentFingerEvent::Phase::Up};
};

}  // namespace engine
