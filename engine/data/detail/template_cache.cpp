/*
 * Remembers which objects were built from each prefab file, holding them by handle so that Find
 * can tell when one is gone.
 */
#include "engine/data/detail/template_cache.h"

namespace engine {

std::vector<SceneObject*> TemplateCache::Find(const std::string& file) const {
    const auto entry = templates_.find(file);
    if (entry == templates_.end()) {
        return {};
    }
    std::vector<SceneObject*> objects;
    for (const Handle<SceneObject>& object : entry->second) {
        if (!object) {
            // One lost object drops the whole list, since a shorter one would no longer line up
            // with the file's table.
            return {};
        }
        objects.push_back(object.Get());
    }
    return objects;
}

void TemplateCache::Add(const std::string& file, const std::vector<SceneObject*>& objects) {
    std::vector<Handle<SceneObject>>& handles = templates_[file];
    // Replaces an earlier list for the file instead of adding to it.
    handles.assign(objects.begin(), objects.end());
}

}  // namespace engine
