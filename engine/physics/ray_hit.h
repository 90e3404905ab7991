#pragma once

#include <cstdint>

#include "engine/math/vector3.h"

namespace engine {

// First hit of a ray in a PhysicsWorld.
struct RayHit {
    // The PhysicsWorld::ProxyId of the shape hit; -1 for a miss.
    std::int64_t proxy = -1;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
