/*
 * Turns a transform's local rotation with tweens and checks both the final rotation and the way
 * taken to it. A helper steps a turn to its end and reports the range of yaw it swept, which
 * exposes a turn that went round the wrong side. A table of start and end yaws checks the halfway
 * rotation instead. Results are compared as rotations, so different angles for the same
 * orientation count as equal.
 */
#include "engine/tween/local_rotate_tweener.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class LocalRotateTweenerTest : public test::TweenFixture {
protected:
    // Runs a turn to `end` and returns the smallest and largest yaw seen on the way.
    std::pair<float, float> TurnYaw(Transform& leaf, Vector3 end, float duration) {
        const TweenHandle tween = Tween::LocalRotate(leaf, end, duration);
        // Both bounds start far outside the range of a yaw, so the first frame replaces them.
        float lowest = 1e9f;
        float highest = -1e9f;
        // Stepping ends when the handle reports the tween inactive, so the helper suits finite
        // turns; an endless loop would never return.
        while (tween.IsActive()) {
            StepFrames(1);
            const float yaw = leaf.localEulerAngles().y;
            // Yaws just below 360 are a hair short of 0.
            const float unwrapped = yaw > 359.0f ? yaw - 360.0f : yaw;
            lowest = std::fmin(lowest, unwrapped);
            highest = std::fmax(highest, unwrapped);
        }
        return {lowest, highest};
    }
};

TEST_F(LocalRotateTweenerTest, AHalfTurnAndBackSwingsTheSameWayBothTimes) {
    Transform& leaf = Place({0, 0, 0}, "leaf");
    // A half turn is equally long both ways, so the shorter way alone does not decide it. The
    // bounds demand that opening and closing both sweep between 0 and 180, and a swing through 270
    // would break the upper one.
    const auto [openLow, openHigh] = TurnYaw(leaf, {0, 180, 0}, 0.3f);
    EXPECT_TRUE(SameRotation(leaf.localRotation(), Quaternion::Euler(0, 180, 0)));
    EXPECT_GT(openLow, -0.1f);
    EXPECT_LT(openHigh, 180.1f);

    const auto [closeLow, closeHigh] = TurnYaw(leaf, {0, 0, 0}, 0.3f);
    EXPECT_TRUE(SameRotation(leaf.localRotation(), Quaternion::Identity()));
    EXPECT_GT(closeLow, -0.1f);
    EXPECT_LT(closeHigh, 180.1f);
}

struct TurnCase {
    float fromYaw;
    float toYaw;
    float midYaw;  // halfway through the turn with a linear ease

    friend void PrintTo(const TurnCase& c, std::ostream* os) {
        *os << c.fromYaw << " to " << c.toYaw;
    }
};

class ShorterTurnTest : public LocalRotateTweenerTest,
                        public testing::WithParamInterface<TurnCase> {};

TEST_P(ShorterTurnTest, TurnsTheShorterWay) {
    const TurnCase& c = GetParam();
    Transform& leaf = Place({0, 0, 0}, "leaf");
    leaf.SetLocalEulerAngles({0, c.fromYaw, 0});
    // The linear ease makes half the time equal half the angle, which the check against midYaw
    // relies on.
    Tween::LocalRotate(leaf, {0, c.toYaw, 0}, 1.0f).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_TRUE(SameRotation(leaf.localRotation(), Quaternion::Euler(0, c.midYaw, 0), 0.05f));
    StepSeconds(0.5f);
    EXPECT_TRUE(SameRotation(leaf.localRotation(), Quaternion::Euler(0, c.toYaw, 0)));
}

// From 350 to 10 is 20 degrees across zero, so the middle is 0. From 0 to 270 is 90 degrees
// backwards, with the middle at -45, or 315. The target 820 is two full turns plus 100, so from 90
// it is a turn of just 10 degrees, with the middle at 95.
INSTANTIATE_TEST_SUITE_P(Yaws, ShorterTurnTest,
                         testing::Values(TurnCase{350, 10, 0}, TurnCase{10, 350, 0},
                                         TurnCase{0, 160, 80}, TurnCase{0, 270, 315},
                                         TurnCase{90, 720 + 100, 95}, TurnCase{0, -90, 315}));

TEST_F(LocalRotateTweenerTest, TurnsEveryAxis) {
    Transform& leaf = Place({0, 0, 0}, "leaf");
    Tween::LocalRotate(leaf, {30, 60, 20}, 0.2f);
    StepSeconds(0.2f);
    EXPECT_TRUE(SameRotation(leaf.localRotation(), Quaternion::Euler(30, 60, 20)));
}

}  // namespace
}  // namespace engine
