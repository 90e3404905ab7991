#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world_system.h"

namespace engine {

// The templates a world has built from prefab files, so that loading a scene
// file again, or another that uses the same prefabs, reuses them instead of
// building a second copy of each and naming its resources a second time. A
// world builds each prefab file once; templates live as long as the world.
class TemplateCache : public WorldSystem {
public:
    // The objects built from `file`, in the order of its table, or an empty
    // list when none were built (or any of them is gone).
    std::vector<SceneObject*> Find(const std::string& file) const;
    void Add(const std::string& file, const std::vector<SceneObject*>& objects);

private:
    std::map<std::string, std::vector<Handle<SceneObject>>> templates_;
};

}  // namespace engine
