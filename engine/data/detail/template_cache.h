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
// world builds each prefab file once, unless a file is built anew on purpose
// (a level a designer edits while it plays); templates live as long as the
// world.
class TemplateCache : public WorldSystem {
public:
    // The objects built from `file`, in the order of its table, or an empty
    // list when none were built (or any of them is gone). `file` names the
    // file the prefab's root came from, as messages do.
    std::vector<SceneObject*> Find(const std::string& file) const;
    // `asset` is the prefab's path under the assets ("levels/level_05.json").
    void Add(const std::string& file, const std::string& asset,
             const std::vector<SceneObject*>& objects);
    // Forgets the templates of `file`, so the next load builds them anew; the
    // objects themselves stay for whoever still uses them.
    void Drop(const std::string& file) { templates_.erase(file); }
    // The asset path of the prefab whose templates have `root` first, or
    // empty when none has.
    std::string AssetOf(const SceneObject& root) const;

private:
    struct Built {
        std::string asset;
        std::vector<Handle<SceneObject>> objects;
    };
    std::map<std::string, Built> templates_;
};

}  // namespace engine
