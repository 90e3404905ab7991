/*
 * Registers the capsule collider under its type name, with its fields and defaults, and defines
 * how one is copied.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/scene/component_registration.h"

namespace engine {

void CapsuleCollider::Register() {
    RegisterComponent<CapsuleCollider>("CapsuleCollider", [](auto& type) {
        // These defaults repeat the member initialisers of the class, so the two must be changed
        // together.
        type.template Base<Collider>()
            .Field("center", &CapsuleCollider::center, Vector3::Zero())
            .Field("radius", &CapsuleCollider::radius, 0.5f)
            .Field("height", &CapsuleCollider::height, 2.0f)
            .Field("direction", &CapsuleCollider::direction, 1);
    });
}

CapsuleCollider::CapsuleCollider(const CapsuleCollider& other)
    : Collider(other),
      center(other.center),
      radius(other.radius),
      height(other.height),
      direction(other.direction) {}

}  // namespace engine
