#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A capsule in its pose's frame: `height` is the full length from tip to tip
// along the local axis `direction` (0 x, 1 y, 2 z). The radius grows with the
// larger scale of the two other axes; a height below twice the radius leaves
// a sphere.
struct CapsuleShape {
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    bool operator==(const CapsuleShape&) const = default;
};

}  // namespace engine
