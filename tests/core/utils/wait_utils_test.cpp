/*
 * Checks the lengths of the shared wait objects and that several routines can wait on one of them
 * at once. The first test only reads the lengths, while the second steps a world frame by frame
 * and records the frame on which each routine wakes. Each routine has to count from its own start,
 * so progress cannot be kept in the shared wait.
 */
#include "core/utils/wait_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

struct NamedWait {
    std::string name;
    const engine::WaitForSeconds& wait;
    float seconds;
};

// The two that are not what their names say (thirds of a second), Text, and
// a few ordinary ones.
TEST(WaitUtilsTest, SharedWaitsLastTheirSeconds) {
    const NamedWait cases[] = {
        {"Wait0Sec", WaitUtils::Wait0Sec, 0.0f},
        {"Wait0p015Sec", WaitUtils::Wait0p015Sec, 0.015f},
        {"Wait0p1Sec", WaitUtils::Wait0p1Sec, 0.1f},
        {"Wait0p25Secs", WaitUtils::Wait0p25Secs, 0.25f},
        {"Wait0p66Sec", WaitUtils::Wait0p66Sec, 0.667f},
        {"Wait1p3Sec", WaitUtils::Wait1p3Sec, 1.333f},
        {"Wait1p533Sec", WaitUtils::Wait1p533Sec, 1.533f},
        {"Wait4p65Secs", WaitUtils::Wait4p65Secs, 4.65f},
        {"Wait8Secs", WaitUtils::Wait8Secs, 8.0f},
        {"Text", WaitUtils::Text, 0.08f},
    };
    for (const NamedWait& c : cases) {
        EXPECT_EQ(c.wait.seconds, c.seconds) << c.name;
    }
}

// Routines are started on a behaviour, so the test needs one, even if it does nothing itself.
class Host : public engine::Behaviour {};

// The name is taken by value so that the suspended routine owns its copy. The events are held by
// reference and must outlive the routine.
engine::Routine WaitThenRecord(std::vector<std::string>& events, std::string name) {
    co_await WaitUtils::Wait0p2Sec;
    events.push_back(name + "@" + std::to_string(engine::Time::frameCount()));
}

engine::Routine WaitFrameThenRecord(std::vector<std::string>& events) {
    co_await WaitUtils::WaitForFrame;
    events.push_back("frame@" + std::to_string(engine::Time::frameCount()));
}

class WaitUtilsRoutineTest : public engine::test::WorldFixture {};

// One shared wait serves routines that wait on it side by side.
TEST_F(WaitUtilsRoutineTest, RoutinesShareOneWait) {
    Host* host = engine::SceneObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> events;
    StepFrames(1);
    const int start = engine::Time::frameCount();
    host->StartRoutine(WaitThenRecord(events, "a"));
    StepFrames(3);
    host->StartRoutine(WaitThenRecord(events, "b"));
    host->StartRoutine(WaitFrameThenRecord(events));
    StepFrames(1);
    ASSERT_EQ(events, std::vector<std::string>{"frame@" + std::to_string(start + 4)});
    // Four frames have passed since start, so 12 more reach start + 16, one frame past the point
    // where b wakes.
    StepSeconds(0.2f);
    // 0.2 s is 12 frames at the fixed step.
    EXPECT_EQ(events, (std::vector<std::string>{"frame@" + std::to_string(start + 4),
                                                "a@" + std::to_string(start + 12),
                                                "b@" + std::to_string(start + 15)}));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
