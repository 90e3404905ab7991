#pragma once

#include "engine/data/detail/object_table.h"
#include "engine/data/detail/scene_description.h"

namespace engine {

// Keeps every object of a scene, and of each template relative to its root,
// within the world bound once its parents are applied: positions within
// kWorldBound of the origin on each axis and scales of at most kWorldBound
// on each axis. Shapes placed beyond it would overflow single precision and
// leave the physics scene with boxes that bound nothing. Runs after the
// hierarchy is known to be sound. Throws SceneFileError.
class WorldBoundChecker {
public:
    static constexpr float kWorldBound = 1e6f;

    static void Check(const SceneDescription& description);

private:
    static void CheckTable(const ObjectTable& table);
};

}  // namespace engine
