#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace engine {

// What building a scene file made: its scene objects by id (prefab instance
// parts as "instance/child") and its roots in file order.
struct LoadedScene {
    std::map<std::string, Handle<SceneObject>, std::less<>> objects;
    std::vector<Handle<SceneObject>> roots;

    // The live object with this id, or nullptr.
    SceneObject* Find(std::string_view id) const {
        const auto entry = objects.find(id);
        return entry == objects.end() ? nullptr : entry->second.Get();
    }
};

}  // namespace engine
