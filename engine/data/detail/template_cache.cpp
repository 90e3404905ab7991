/*
 * Remembers the objects built from each prefab file through handles, so that Find can tell when
 * one is gone.
 */
#include "engine/data/detail/template_cache.h"

namespace engine {

std::vector<SceneObject*> TemplateCache::Find(const std::string& file) const {
    const auto entry = templates_.find(file);
    if (entry == templates_.end()) {
        return {};
    }
    std::vector<SceneObject*> objects;
    for (const Handle<SceneObject>& object : entry->second.objects) {
        // One lost object voids the whole list: a shorter one would no longer match the table's
        // order.
        if (!object) {
            return {};
        }
        objects.push_back(object.Get());
    }
    return objects;
}

std::string TemplateCache::AssetOf(const SceneObject& root) const {
    for (const auto& [file, built] : templates_) {
        if (!built.objects.empty() && built.objects.front().Get() == &root) {
            return built.asset;
        }
    }
    return {};
}

void TemplateCache::Add(const std::string& file, const std::string& asset,
                        const std::vector<SceneObject*>& objects) {
    // Adding a file again replaces its asset path and objects.
    Built& built = templates_[file];
    built.asset = asset;
    built.objects.assign(objects.begin(), objects.end());
}

}  // namespace engine
