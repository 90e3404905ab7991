/*
 * Checks the angles, lengths and interpolation of Vector2, including vectors too short to have a
 * direction, which must give zero instead of NaN.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector2, AnglesAreDegreesWithCounterClockwisePositive) {
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    // Angle ignores length, so the second vector need not be normalised.
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(Vector2, LengthsAndInterpolation) {
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5.0f);
    EXPECT_EQ((Vector2{0, 1e-7f}).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 0.25f), (Vector2{1, 2}));
    // The factor is clamped to 1, so Lerp stops at the end point.
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 3.0f), (Vector2{4, 8}));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4), (Vector2{0, 4}));
}

}  // namespace
}  // namespace engine
