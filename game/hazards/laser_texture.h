#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/world_system.h"

// The banded texture laser beams wear when their material brings none of its
// own, so the scroll along them shows; one per world, shared by every beam.
class LaserTexture : public engine::WorldSystem {
public:
    const std::shared_ptr<engine::Texture>& Get();

private:
    std::shared_ptr<engine::Texture> texture_;
};
