/*
 * Triggers the game's vibrations against a scripted Java bridge and compares the calls it
 * recorded. Each moment runs twice, once as set up and once with the setting off, and a separate
 * test runs all three without installing a bridge.
 */
#include "game/common/haptics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/java_bridge.h"
#include "engine/platform/scripted_java_bridge.h"
#include "tests/support/world_fixture.h"

namespace {

struct FeltCase {
    std::string name;
    std::function<void()> moment;
    // The exact recorded call. In a list, pauses and pulses alternate in milliseconds, starting
    // with a pause, and -1 means no repeat: Win is a pulse of 35, a gap of 90 and another pulse of
    // 35.
    std::string vibration;
};

void PrintTo(const FeltCase& c, std::ostream* out) {
    *out << c.name;
}

class HapticsTest : public engine::test::WorldFixture,
                    public ::testing::WithParamInterface<FeltCase> {
protected:
    // Keeps just the vibrate calls, in order, so other calls to the bridge don't matter, while a
    // second vibration would still fail the comparison with a one-element list.
    std::vector<std::string> Vibrations() const {
        std::vector<std::string> felt;
        std::copy_if(bridge.calls().begin(), bridge.calls().end(), std::back_inserter(felt),
                     [](const std::string& call) { return call.starts_with("vibrate("); });
        return felt;
    }

    engine::ScriptedJavaBridge bridge;
};

TEST_P(HapticsTest, EachMomentIsFeltWithItsOwnPatternUnlessTheSettingIsOff) {
    engine::JavaBridge::SetCurrent(&bridge);
    GetParam().moment();
    EXPECT_EQ(Vibrations(), std::vector<std::string>{GetParam().vibration});

    // Without this the first vibration would still be listed and the empty check would fail.
    bridge.ClearCalls();
    Haptics::SetEnabled(false);
    GetParam().moment();
    EXPECT_TRUE(Vibrations().empty());
    // The bridge is a member of the fixture and dies with it, so the global pointer must be
    // cleared. The checks above use EXPECT, so a failed one still gets here.
    engine::JavaBridge::SetCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, HapticsTest,
    ::testing::Values(FeltCase{"Death", Haptics::Death, "vibrate(vibrator, [0, 180], -1)"},
                      FeltCase{"Win", Haptics::Win, "vibrate(vibrator, [0, 35, 90, 35], -1)"},
                      FeltCase{"Tick", Haptics::Tick, "vibrate(vibrator, 12)"}),
    [](const ::testing::TestParamInfo<FeltCase>& test) { return test.param.name; });

// The desktop has no motor: its bridge would only write what it was asked to
// the log, so the game asks nothing.
TEST_F(HapticsTest, OnTheDesktopNothingIsAsked) {
    // A plain fixture test on a parameterised class: it runs once and has no parameter to ask for.
    Haptics::Death();
    Haptics::Win();
    Haptics::Tick();
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
