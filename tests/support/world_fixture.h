#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/log_capture.h"
#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"

namespace engine::test {

// A fresh world per test with the standard systems installed, stepped at the
// fixed step, with the log captured. Component types are not registered here:
// a test registers the modules it needs (RegisterUiTypes(), ...).
// The world is torn down in TearDown, while the members of derived fixtures
// that its last callbacks may use still exist; a derived fixture that
// overrides TearDown calls this one at its end. The capture outlives the
// world, so what the world logs while it is torn down is captured too.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() : world(*world_) { InstallStandardSystems(world); }

    void TearDown() override { world_.reset(); }

    void StepFrames(int count = 1) { world.StepFrames(count); }
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(float seconds);

    LogCapture log;

private:
    std::unique_ptr<World> world_ = std::make_unique<World>();

protected:
    World& world;
};

}  // namespace engine::test
