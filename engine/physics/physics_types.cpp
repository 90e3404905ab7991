#include "engine/physics/physics_types.h"

#include "engine/physics/physics_scene_settings.h"

namespace engine {

void RegisterPhysicsTypes() {
    PhysicsSceneSettings::Register();
}

}  // namespace engine
