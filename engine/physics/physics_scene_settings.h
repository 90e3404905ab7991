#pragma once

namespace engine {

// The physics settings a scene file may hold: "ignoreLayerCollisions", a
// list of layer pairs that make no trigger contacts, and
// "queriesHitTriggers", whether queries see trigger colliders unless they
// say otherwise. A scene that leaves one out gets its default: every layer
// meets every layer, and queries see triggers.
class PhysicsSceneSettings {
public:
    // Tells the scene loader about them.
    static void Register();
};

}  // namespace engine
