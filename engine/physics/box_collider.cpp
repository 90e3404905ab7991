/*
 * Registers the box collider under its type name, with its fields and their default values, and
 * defines how one is copied.
 */
#include "engine/physics/box_collider.h"

#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const auto kBoxColliderFields = [](auto& type) {
    type.template Base<Collider>()
        .Field("center", &BoxCollider::center, Vector3::Zero())
        .Field("size", &BoxCollider::size, Vector3::One());
};

}  // namespace

void BoxCollider::Register() {
    RegisterComponent<BoxCollider>("BoxCollider", kBoxColliderFields);
}

// The base copy leaves proxy_ at -1, so the copy starts outside the physics scene.
BoxCollider::BoxCollider(const BoxCollider& other)
    : Collider(other), center(other.center), size(other.size) {}

}  // namespace engine
