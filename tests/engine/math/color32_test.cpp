/*
 * Checks the conversion between floating-point Color and byte-sized Color32 in both directions.
 * Going to bytes scales by 255, rounds and clamps; going back must lose nothing, so that a second
 * conversion restores the same bytes.
 */
#include "engine/math/color32.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Color32, ConvertingFromColorRoundsToTheNearestStepAndClamps) {
    struct Case {
        float channel;
        int expected;
    };
    // 0.5 * 255 is 127.5 and 254.5 stays 254.5, so both halves round up. NaN has no nearest step
    // and must become 0.
    const Case cases[] = {
        {0.0f, 0},           {1.0f, 255},
        {0.5f, 128},         {127.4f / 255, 127},
        {127.6f / 255, 128}, {0.2f / 255, 0},
        {254.5f / 255, 255}, {-0.5f, 0},
        {3.0f, 255},         {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel);
        const Color32 converted(Color{c.channel, 0, 0, c.channel});
        EXPECT_EQ(converted.r, c.expected);
        EXPECT_EQ(converted.a, c.expected);
    }
}

TEST(Color32, EveryByteSurvivesARoundTripThroughColor) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color32 original{byte, static_cast<std::uint8_t>(255 - value), byte, byte};
        EXPECT_EQ(Color32(static_cast<Color>(original)), original);
    }
}

TEST(Color32, DefaultsMatchColorDefaults) {
    EXPECT_EQ(static_cast<Color>(Color32{}), Color{});
    EXPECT_EQ(Color32(Color::White()), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Color32(Color::Clear()), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
