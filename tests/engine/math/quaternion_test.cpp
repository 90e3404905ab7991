/*
 * Fixes the rotation conventions of Quaternion and checks its conversions, constructors and
 * interpolation. Euler angles are in degrees, given as pitch about x, yaw about y and roll about
 * z, and roll is applied first, then pitch, then yaw. Results are judged by where they send
 * vectors or by the angle between rotations, because q and -q differ in every component yet turn
 * alike.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

TEST(Quaternion, EulerTurnsAxesByTheSceneConvention) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        // Roll first, then pitch, then yaw: +x rolls to +y, the pitch tips +y
        // onto +z and the yaw carries +z to +x.
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "euler " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(Quaternion, EulerComposesRollThenPitchThenYaw) {
    const Vector3 v{0.3f, -1.2f, 2.0f};
    const Quaternion roll = Quaternion::AngleAxis(60, Vector3::Forward());
    const Quaternion pitch = Quaternion::AngleAxis(30, Vector3::Right());
    const Quaternion yaw = Quaternion::AngleAxis(45, Vector3::Up());
    // The product reads right to left, so the factor next to the vector acts first.
    EXPECT_TRUE(Near(Quaternion::Euler(30, 45, 60) * v, yaw * (pitch * (roll * v))));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), yaw * pitch * roll));
}

TEST(Quaternion, EulerAnglesRoundTripWrappedIntoOneTurn) {
    struct Case {
        Vector3 given;
        Vector3 reported;
    };
    // Pitch stays within 90 degrees of level here. Beyond that, another set of angles describes
    // the same rotation, and the reported angles need not match the given ones.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},       {{0, 0, 0}, {0, 0, 0}},
        {{-30, -45, -60}, {330, 315, 300}}, {{10, 400, 200}, {10, 40, 200}},
        {{80, 170, 350}, {80, 170, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "euler " << c.given.x << ", " << c.given.y << ", " << c.given.z);
        EXPECT_TRUE(Near(Quaternion::Euler(c.given).EulerAngles(), c.reported, 1e-3f));
    }
}

TEST(Quaternion, EulerAnglesStayInOneTurnAndRebuildTheRotation) {
    // These steps are exact in floating point, so the sweep lands precisely on pitches of -90 and
    // 90, where yaw and roll share an axis. It also passes them, which is why the rebuilt rotation
    // is compared and not the angles.
    for (float x = -180; x <= 180; x += 22.5f) {
        for (float y = -360; y <= 360; y += 45) {
            for (float z = -180; z <= 180; z += 60) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.EulerAngles();
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(e[axis], 0.0f);
                    // The range excludes 360: a tiny negative angle plus 360 can round to exactly
                    // 360 and then has to become 0.
                    EXPECT_LT(e[axis], 360.0f);
                }
                EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f))
                    << "for " << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(Quaternion, StraightDownPutsTheSharedTurnInYaw) {
    // At a pitch of 90, yaw and roll turn about the same axis in opposite senses, so their
    // difference is all that can be recovered. With roll reported as 0, yaw becomes 20 - 30 = -10,
    // which wraps to 350.
    const Vector3 e = Quaternion::Euler(90, 20, 30).EulerAngles();
    EXPECT_NEAR(e.x, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(e.z, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(90, 20, 30), 0.05f));
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUpUp) {
    const Vector3 directions[] = {{1, 0, 1}, {0, 0, -1}, {-3, 2, 0.5f}, {0.2f, -1, 4}};
    for (const Vector3& direction : directions) {
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::Forward(), direction.Normalized()));
        // A level right axis rules out roll but would also accept an upside-down result, so the
        // check on up's y is needed too.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f)
            << "the turn must not roll";
        EXPECT_GT((q * Vector3::Up()).y, 0.0f);
    }
    EXPECT_TRUE(Near(Quaternion::LookRotation({1, 0, 1}).EulerAngles(), {0, 45, 0}, 1e-3f));
}

TEST(Quaternion, LookRotationHandlesDegenerateInput) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight down is parallel to the default up, so their cross product gives no right
    // axis. The roll is then a free choice, and the test looks at forward alone.
    const Quaternion down = Quaternion::LookRotation(Vector3::Down());
    EXPECT_TRUE(Near(down * Vector3::Forward(), Vector3::Down()));
}

TEST(Quaternion, AngleBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 90, 0)), 60.0f,
                1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 180)), 180.0f,
                1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f,
                1e-3f);
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    // Rounding can push the dot product of equal rotations just past 1, where acos returns NaN.
    // Comparing with 0 leaves almost no slack, so the result must be practically exact.
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f);
}

TEST(Quaternion, FromToRotationTakesOneDirectionOntoAnother) {
    // The last two pairs are opposite directions, whose cross product is zero, so a turning axis
    // has to be chosen some other way. They lie along different axes because one fixed fallback
    // axis could be parallel to one of them.
    const std::pair<Vector3, Vector3> cases[] = {{{1, 0, 0}, {0, 0, 1}},
                                                 {{1, 2, 3}, {-2, 0.5f, 1}},
                                                 {{0, 0, 1}, {0, 0, -1}},
                                                 {{1, 0, 0}, {-5, 0, 0}}};
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(
            Near(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()));
    }
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(12, 200, -70);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    const Quaternion from = Quaternion::Euler(0, 0, 0);
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    // The same rotation as `to` with all signs reversed. Interpolating to it without first
    // flipping the sign would go the long way and reach a yaw of -135 at the middle instead of 45.
    const Quaternion flipped{-to.x, -to.y, -to.z, -to.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, flipped, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0)));
    // At the midpoint a normalised Lerp agrees with Slerp by symmetry; at other factors the two
    // differ slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, flipped, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, RotateTowardsStepsWithoutOvershooting) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    // The step of 500 is cut to the 90 degrees that remain.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500), to));
}

}  // namespace
}  // namespace engine
