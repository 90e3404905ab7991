#pragma once

#include "engine/data/detail/field_value.h"
#include "engine/data/scene_file_error.h"

namespace engine {

class ComponentType;

// A component as a file describes it: its type and the fields the file sets.
// Fields left out keep the type's declared defaults.
struct ComponentRecipe {
    const ComponentType* type = nullptr;
    FieldRecord fields;
    // Where the file lists it, for problems found once all files are read.
    SceneFileLocation where;
};

}  // namespace engine
