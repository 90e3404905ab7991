/*
 * Adds the four collider types and the physics scene settings to the shared type tables by calling
 * each type's own static Register in turn.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_scene_settings.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsTypes() {
    BoxCollider::Register();
    CapsuleCollider::Register();
    MeshCollider::Register();
    SphereCollider::Register();
    PhysicsSceneSettings::Register();
}

}  // namespace engine
