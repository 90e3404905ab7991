/*
 * Keeps the named assets in one map, where both Add overloads meet in Insert and lookups go
 * through Find.
 */
#include "engine/scene/resource_registry.h"

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool ResourceRegistry::Add(std::string name, SceneObject& object) {
    return Insert(std::move(name), Entry{typeid(SceneObject), nullptr, &object});
}

bool ResourceRegistry::Insert(std::string name, Entry entry) {
    // Checked first because emplace would refuse a taken name without a message.
    if (entries_.contains(name)) {
        Log::Error("Resource '" + name + "' is already registered");
        return false;
    }
    entries_.emplace(std::move(name), std::move(entry));
    return true;
}

const ResourceRegistry::Entry* ResourceRegistry::Find(std::string_view name) const {
    // The map's transparent comparator takes the string_view directly, with no temporary string.
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : &entry->second;
}

}  // namespace engine
