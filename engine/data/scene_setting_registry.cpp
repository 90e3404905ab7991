/*
 * Keeps the settings in one shared list in registration order, searched linearly by key.
 */
#include "engine/data/scene_setting_registry.h"

#include <algorithm>
#include <utility>

namespace engine {

SceneSettingRegistry& SceneSettingRegistry::Instance() {
    // Created on the first call, so registering works even during static initialisation.
    static SceneSettingRegistry registry;
    return registry;
}

void SceneSettingRegistry::Register(std::string key, Reader read) {
    if (!Contains(key)) {
        settings_.push_back({std::move(key), std::move(read)});
    }
}

bool SceneSettingRegistry::Contains(std::string_view key) const {
    return std::any_of(settings_.begin(), settings_.end(),
                       [key](const Setting& setting) { return setting.key == key; });
}

}  // namespace engine
