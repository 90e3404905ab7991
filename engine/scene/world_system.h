#pragma once

#include "engine/scene/frame_stage.h"

namespace engine {

// A per-world subsystem (input, physics, tweens, rendering). The world owns
// it once it is installed with World::Install<T>() and destroys it after
// every scene object, in reverse order of installation. A system that wants to
// run at a frame stage subscribes with World::SubscribeStage, usually in its
// constructor, which may take the World&.
class WorldSystem {
public:
    WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;
    virtual ~WorldSystem() = default;

    virtual void RunStage(FrameStage stage) { (void)stage; }
};

}  // namespace engine
