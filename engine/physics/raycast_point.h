#pragma once

#include "engine/math/vector3.h"

namespace engine {

// Where one ray of a batch stopped, for callers that need no more than that;
// cheaper to fill and to read than a RaycastHit, which holds a handle.
struct RaycastPoint {
    // Zero for a miss, as in a RaycastHit.
    Vector3 point;
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace engine
