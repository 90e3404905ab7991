#pragma once

#include "engine/scene/world_system.h"

namespace engine {

class World;

// Runs Input::Update at the start of every frame of its world. Made on first
// use: feeding Input an event makes the current world's one, so back ends,
// tests and replays need no set-up. A new world starts with no fingers down.
class InputSystem : public WorldSystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;
    void RunStage(FrameStage stage) override;
};

}  // namespace engine
