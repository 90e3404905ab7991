#include "engine/physics/box_collider.h"

#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const ComponentRegistration<BoxCollider> kBoxColliderType("BoxCollider", [](auto& type) {
    type.template Base<Collider>()
        .Field("center", &BoxCollider::center, Vector3::Zero())
        .Field("size", &BoxCollider::size, Vector3::One());
});

}  // namespace

BoxCollider::BoxCollider(const BoxCollider& other)
    : Collider(other), center(other.center), size(other.size) {}

}  // namespace engine
