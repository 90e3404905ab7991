/*
 * Checks the products, angles, projections and element access of Vector3. The axes are
 * left-handed, and the signs in the other math tests rest on the same convention.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

TEST(Vector3, CrossAndSignedAngleFollowTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f,
                1e-4f);
    // Seen along the axis, a turn from forward to right is positive, so a direction halfway to the
    // left is -45.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), {-1, 0, 1}, Vector3::Up()), -45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
}

TEST(Vector3, ProjectionSplitsAVectorAlongAndAcrossANormal) {
    const Vector3 v{3, 4, 5};
    // Length 2 on purpose: projection must divide by the squared length, giving 8 / 4 * (0, 2, 0)
    // = (0, 4, 0).
    const Vector3 normal{0, 2, 0};
    EXPECT_TRUE(Near(Vector3::Project(v, normal), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, normal), {3, 0, 5}));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
}

TEST(Vector3, MoveTowardsStopsAtTheTarget) {
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), (Vector3{0, 0, 10}));
    // Already at the target with a step of 0, where dividing by the distance would be 0 / 0.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), (Vector3{1, 1, 1}));
}

TEST(Vector3, TooShortToNormaliseGivesZero) {
    EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near((Vector3{0, 3, 4}).Normalized(), {0, 0.6f, 0.8f}));
}

TEST(Vector3, IndexingAndConversions) {
    Vector3 v{1, 2, 3};
    v[2] = 9;
    EXPECT_EQ(v[0] + v[1] + v[2], 12.0f);
    EXPECT_EQ(static_cast<Vector2>(v), (Vector2{1, 2}));
    EXPECT_EQ(Vector3(Vector2{4, 5}), (Vector3{4, 5, 0}));
}

TEST(Vector3DeathTest, IndexOutOfRangeIsAProgrammingError) {
#ifdef NDEBUG
    // With NDEBUG defined, assert expands to nothing, so there is no abort for EXPECT_DEATH to
    // observe.
    GTEST_SKIP() << "assertions are compiled out of optimised builds";
#else
    Vector3 v;
    EXPECT_DEATH(v[3] = 1.0f, "Vector3 index out of range");
#endif
}

}  // namespace
}  // namespace engine
