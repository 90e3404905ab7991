#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

// A capsule in the object's frame: `height` is the full length from tip to
// tip along the local axis `direction` (0 x, 1 y, 2 z); a height below twice
// the radius leaves a sphere.
class CapsuleCollider : public Collider {
public:
    static void Register();

    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other);

    Shape LocalShape() const override { return CapsuleShape{center, radius, height, direction}; }
};

}  // namespace engine
