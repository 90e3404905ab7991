/*
 * Checks that a device pattern, which opens with a pause, gains a leading zero for the browser,
 * whose patterns open with a vibration.
 */
#include "engine/web/vibration_pattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(VibrationPatternTest, OpensWithAnEmptyVibrationSoTheDevicesPauseComesFirst) {
    struct Case {
        std::vector<std::int64_t> device;
        std::vector<std::uint32_t> browser;
    };
    // An empty pattern still yields the zero, and 60000 is cut to 10000.
    const Case cases[] = {
        {{200, 100, 300}, {0, 200, 100, 300}},
        {{0, 50}, {0, 0, 50}},
        {{}, {0}},
        // Held to the longest the browser takes.
        {{100, 60000}, {0, 100, 10000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToBrowserVibrationPattern(c.device), c.browser);
    }
}

}  // namespace
}  // namespace engine
