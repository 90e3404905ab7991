/*
 * Registers a sphere collider's fields and defaults on top of those of its base.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const auto kSphereColliderFields = [](auto& type) {
    type.template Base<Collider>()
        .Field("center", &SphereCollider::center, Vector3::Zero())
        .Field("radius", &SphereCollider::radius, 0.5f);
};

}  // namespace

void SphereCollider::Register() {
    RegisterComponent<SphereCollider>("SphereCollider", kSphereColliderFields);
}

// Copying goes through the base's copy constructor first, then takes the sphere's own centre and
// radius.
SphereCollider::SphereCollider(const SphereCollider& other)
    : Collider(other), center(other.center), radius(other.radius) {}

}  // namespace engine
