#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A sphere in its pose's frame. A non-uniform scale keeps it round: the
// radius grows with the largest scale component.
struct SphereShape {
    Vector3 center;
    float radius = 0.5f;

    bool operator==(const SphereShape&) const = default;
};

}  // namespace engine
