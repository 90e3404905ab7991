#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/resource_registry.h"
#include "engine/scene/world.h"

namespace engine {

// The resources folder of the current world: named assets of any kind.
class Resources {
public:
    // The scene object registered under `name`, or nullptr when there is
    // none or the asset is something else.
    static SceneObject* Load(std::string_view name) { return Load<SceneObject>(name); }
    template <class T>
    static T* Load(std::string_view name) {
        return World::Current().resources().Load<T>(name);
    }
    static bool Add(std::string name, SceneObject& object) {
        return World::Current().resources().Add(std::move(name), object);
    }
    template <class T>
    static bool Add(std::string name, std::shared_ptr<T> asset) {
        return World::Current().resources().Add(std::move(name), std::move(asset));
    }
};

}  // namespace engine
