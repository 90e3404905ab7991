#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

// A box with its centre and full size in the object's frame; it turns with
// the transform.
class BoxCollider : public Collider {
public:
    static void Register();

    Vector3 center;
    Vector3 size = Vector3::One();

    BoxCollider() = default;
    BoxCollider(const BoxCollider& other);

    Shape LocalShape() const override { return BoxShape{center, size}; }
};

}  // namespace engine
