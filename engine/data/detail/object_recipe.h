#pragma once

#include <string>
#include <vector>

#include "engine/data/detail/component_recipe.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// A scene object as a file describes it, with its prefab instance (if it is
// one) already expanded and overridden.
struct ObjectRecipe {
    // Unique within its table; inside a prefab instance "instance/child".
    std::string id;
    // How errors name it: the id, or "#3" for an object without one.
    std::string label;
    std::string file;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    // The parent's id, or empty for a root.
    std::string parent;
    std::vector<ComponentRecipe> components;
};

}  // namespace engine
