/*
 * Checks the scalar helpers in Mathf: angles that wrap at 360 degrees, repeating ranges,
 * interpolation and approximate comparison. The cases concentrate on the places where plain
 * arithmetic goes wrong, such as crossing 0 degrees, negative input, empty ranges and values that
 * differ by rounding.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AngleCase {
    float from;
    float to;
    float expected;
};

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
    // Results lie above -180 and up to 180, so an exact half turn counts as positive: 540 - 0
    // wraps to 180, not -180.
    const AngleCase cases[] = {
        {0, 90, 90},   {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
        {0, 540, 180}, {-720, 30, 30}, {45, 45, 0},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.expected, 1e-4f);
    }
}

TEST(Mathf, AngleInterpolationAndSteppingWrap) {
    // The result is not wrapped: half of the 20 degrees from 350 gives 360, not 0. In the next
    // line the factor 2 is clamped to 1, giving 10 - 20 = -10.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -2, 3), -2.0f);
}

TEST(Mathf, RepeatAndPingPongStayInRange) {
    // Here `from` is the value and `to` the length of the range. Adding 360 to -1e-8 rounds to 360
    // in single precision, which lies outside the half-open range, so that case must give 0. A
    // length of 0 also gives 0.
    const AngleCase repeats[] = {
        {370, 360, 10}, {-10, 360, 350}, {720, 360, 0}, {-1e-8f, 360, 0}, {5, 0, 0},
    };
    for (const AngleCase& c : repeats) {
        SCOPED_TRACE(testing::Message() << "Repeat(" << c.from << ", " << c.to << ")");
        const float wrapped = Mathf::Repeat(c.from, c.to);
        EXPECT_NEAR(wrapped, c.expected, 1e-4f);
        EXPECT_TRUE(wrapped == 0.0f || wrapped < c.to);
    }
    // The pattern has a period of 4: 3 is one past the peak at 2 and comes back to 1, and -1
    // mirrors to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 2), 0.0f);
}

TEST(Mathf, InterpolationClampsAndToleratesEmptyRanges) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, -1), 0.0f);
}

TEST(Mathf, ApproximatelyIsRelativeAwayFromZero) {
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    // A gap of 0.05 passes at this size though 0.001 fails next to zero, where a small absolute
    // tolerance takes over.
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
    EXPECT_FALSE(Mathf::Approximately(100000.0f, 100001.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-3f));
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.0f);
}

}  // namespace
}  // namespace engine
