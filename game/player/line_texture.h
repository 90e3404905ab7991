#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/world_system.h"

// The one-pixel texture Drawing stretches into lines, one per world so it
// goes with the world (and with whatever GPU copy its renderer made of it).
class LineTexture : public engine::WorldSystem {
public:
    // Null until the world's first line is drawn.
    const std::shared_ptr<engine::Texture>& texture() const { return texture_; }
    // Makes it on first use; a new texture is white.
    const std::shared_ptr<engine::Texture>& Get();

private:
    std::shared_ptr<engine::Texture> texture_;
};
