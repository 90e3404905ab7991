#pragma once

#include "engine/math/vector3.h"

namespace engine {

// First hit of a ray in a PhysicsWorld.
struct RayHit {
    int proxy = -1;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
