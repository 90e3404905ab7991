#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center` in the object's frame; a non-uniform scale keeps
// it round, with the radius grown by the largest scale component.
class SphereCollider : public Collider {
public:
    static void Register();

    Vector3 center;
    float radius = 0.5f;

    SphereCollider() = default;
    SphereCollider(const SphereCollider& other);

    Shape LocalShape() const override { return SphereShape{center, radius}; }
};

}  // namespace engine
