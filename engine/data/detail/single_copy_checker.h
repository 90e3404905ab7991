#pragma once

#include "engine/data/detail/object_table.h"
#include "engine/data/detail/scene_description.h"

namespace engine {

// Keeps to one the components of each one-per-scene type (the managers) in a
// scene, and in each template, its prefab instances counted. A second copy
// would destroy its whole scene object on waking, and whatever other
// components point into that object would then reach for nothing. Throws
// SceneFileError at the second copy.
class SingleCopyChecker {
public:
    static void Check(const SceneDescription& description);

private:
    static void CheckTable(const ObjectTable& table);
};

}  // namespace engine
