#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"

namespace engine {

class Collider;
class Transform;

// What a ray cast struck. Safe to keep: the collider is a handle, empty once
// the collider is destroyed.
struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    // The struck collider's transform, null once the collider is gone.
    Transform* transform() const;
};

}  // namespace engine
