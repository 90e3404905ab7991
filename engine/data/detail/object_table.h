#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/detail/object_recipe.h"

namespace engine {

// The objects one file makes, in the order they are created, found by id.
// A prefab's table starts with its root.
struct ObjectTable {
    std::string file;
    std::vector<ObjectRecipe> objects;
    std::map<std::string, std::size_t, std::less<>> indexById;

    const ObjectRecipe* Find(std::string_view id) const {
        const auto entry = indexById.find(id);
        return entry == indexById.end() ? nullptr : &objects[entry->second];
    }
};

}  // namespace engine
