#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/detail/object_table.h"
#include "engine/data/scene_setting_registry.h"

namespace engine {

// Everything a scene file asks for, read and checked, before any of it is
// built: its objects, the prefabs it uses as assets (each built once, as a
// template), the templates it puts in the resources folder, and what its
// scene-level settings (such as the physics layer matrix) do to the world.
struct SceneDescription {
    ObjectTable scene;
    // By the prefab's file.
    std::map<std::string, ObjectTable> templates;
    // Resource name and the prefab file of its template, in file order.
    std::vector<std::pair<std::string, std::string>> resources;
    // One for every registered setting, in registration order.
    std::vector<SceneSettingRegistry::Apply> settings;
};

}  // namespace engine
