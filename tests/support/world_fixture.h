#pragma once

#include <gtest/gtest.h>

#include "engine/platform/log_capture.h"
#include "engine/scene/world.h"

namespace engine::test {

// A fresh world per test, stepped at the fixed step, with the log captured.
// The capture outlives the world, so what the world logs while it is torn
// down is captured too.
class WorldFixture : public ::testing::Test {
protected:
    void StepFrames(int count = 1) { world.StepFrames(count); }
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(float seconds);

    LogCapture log;
    World world;
};

}  // namespace engine::test
