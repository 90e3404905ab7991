#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/component_descriptor.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Declared on the base without a type name: scene files name the concrete
// colliders, which take this field through Base<Collider>().
const bool kColliderFields = [] {
    ComponentDescriptor<Collider>(ComponentType::Of<Collider>())
        .Field("isTrigger", &Collider::isTrigger, false);
    return true;
}();

}  // namespace

// A copy is a new collider: it joins the physics scene when it is enabled.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

Pose Collider::WorldPose() const {
    const Transform& t = *transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

void Collider::OnEnable() {
    sceneObject()->world().System<PhysicsSystem>().Register(*this);
}

void Collider::OnDisable() {
    sceneObject()->world().System<PhysicsSystem>().Unregister(*this);
}

}  // namespace engine
