/*
 * Stores texture offsets and scales under their property names, a later set replacing the earlier
 * value.
 */
#include "engine/render/material.h"

namespace engine {

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    offsets_.insert_or_assign(std::string(property), offset);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    // The map's transparent comparator finds a string_view without building a string, and a miss
    // adds no entry.
    const auto it = offsets_.find(property);
    return it == offsets_.end() ? Vector2::Zero() : it->second;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    scales_.insert_or_assign(std::string(property), scale);
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto it = scales_.find(property);
    return it == scales_.end() ? Vector2::One() : it->second;
}

}  // namespace engine
