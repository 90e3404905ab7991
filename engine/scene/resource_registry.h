#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Named assets of the resources folder: scene object templates, meshes,
// textures, data records, anything. One per world, reached through
// Resources. A name is taken once; registering it again is refused.
class ResourceRegistry {
public:
    // `object` stays owned by its world; the registry only refers to it.
    bool Add(std::string name, SceneObject& object);
    template <class T>
    bool Add(std::string name, std::shared_ptr<T> asset) {
        static_assert(!std::is_same_v<T, SceneObject>, "Scene objects are added by reference");
        return Insert(std::move(name), Entry{typeid(T), std::move(asset), {}});
    }

    // The asset named `name` if it is a T, else nullptr.
    template <class T>
    T* Load(std::string_view name) const {
        const Entry* entry = Find(name);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return entry ? entry->sceneObject.Get() : nullptr;
        } else {
            return entry && entry->type == typeid(T) ? static_cast<T*>(entry->asset.get())
                                                     : nullptr;
        }
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
        Handle<SceneObject> sceneObject;
    };

    bool Insert(std::string name, Entry entry);
    const Entry* Find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
