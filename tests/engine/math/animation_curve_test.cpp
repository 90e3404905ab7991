/*
 * Pins down how AnimationCurve orders its keys and turns a time into a value. Several tests share
 * one three-key curve and probe it at, between and outside its keys; the others build small curves
 * for empty, stepped, unsorted and factory-made input. A Keyframe lists time, value, incoming
 * tangent and outgoing tangent, so a segment takes its shape from the outgoing tangent of its left
 * key and the incoming tangent of its right key.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/log_capture.h"

namespace engine {
namespace {

// Three keys with uneven segments and non-zero tangents, so a wrong segment,
// a missing span scale or swapped tangents all change the values below.
AnimationCurve AuthoredCurve() {
    return AnimationCurve({Keyframe{0, 0, 0, 1}, Keyframe{2, 4, 3, -2}, Keyframe{3, 1, 0, 0}});
}

TEST(AnimationCurve, EvaluatesToTheKeyValuesAtTheKeys) {
    const AnimationCurve curve = AuthoredCurve();
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 1.0f);
}

TEST(AnimationCurve, InterpolatesHermiteBetweenKeys) {
    // Hermite basis at s: h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s,
    // h01 = -2s^3 + 3s^2, h11 = s^3 - s^2, tangents scaled by the span.
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {
        // s = 0.5 on [0, 2]: 0.125 * 2 * 1 + 0.5 * 4 - 0.125 * 2 * 3
        {1.0f, 1.5f},
        // s = 0.25 on [0, 2]: 0.140625 * 2 * 1 + 0.15625 * 4 - 0.046875 * 2 * 3
        {0.5f, 0.625f},
        // s = 0.5 on [2, 3]: 0.5 * 4 + 0.125 * 1 * -2 + 0.5 * 1
        {2.5f, 2.25f},
    };
    const AnimationCurve curve = AuthoredCurve();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.time);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    const AnimationCurve curve = AuthoredCurve();
    // Outside the keys the curve is held, not extrapolated: the outgoing slope of 1 at time 0 must
    // not carry on to -10. Infinity takes the last value, and NaN, which compares false with every
    // key time, must still come back as a number.
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    // The tangents of 5 must have no effect, because a lone key has no segment to shape.
    const AnimationCurve single({Keyframe{1, 7, 5, 5}});
    EXPECT_FLOAT_EQ(single.Evaluate(0), 7.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(1), 7.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(9), 7.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    // An infinite tangent marks a step. Put through the Hermite sum it would give infinity or NaN,
    // so the segment has to bypass that sum and hold 1 until the key at time 1 takes over.
    const float step = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({Keyframe{0, 1, 0, step}, Keyframe{1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5.0f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({Keyframe{2, 20}, Keyframe{0, 0}, Keyframe{1, 10}, Keyframe{1, 99}});
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_EQ(curve.keys()[1], (Keyframe{1, 10})) << "the first of two keys at one time is kept";
    // AddKey returns the index at which the key landed. The times 0, 1, 2 become 0, 0.5, 1, 2, so
    // 0.5 reports 1; then 3 goes to index 4 and -1 to index 0.
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(Keyframe{3, 30}), 4);
    EXPECT_EQ(curve.AddKey(-1, -10), 0);
    ASSERT_EQ(curve.length(), 6u);
    for (std::size_t i = 1; i < curve.length(); ++i) {
        // Strictly less, so the loop rules out duplicate times as well as wrong order.
        EXPECT_LT(curve.keys()[i - 1].time, curve.keys()[i].time);
    }
}

TEST(AnimationCurve, AddingAKeyAtAnOccupiedTimeWarnsAndChangesNothing) {
    AnimationCurve curve = AuthoredCurve();
    LogCapture log;
    EXPECT_EQ(curve.AddKey(2, 100), -1);
    EXPECT_EQ(curve, AuthoredCurve());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(AnimationCurve, FactoriesShapeTheirSegments) {
    // The slope is (20 - 10) / (3 - 1) = 5 per unit of time, so 1.5 gives 10 + 0.5 * 5 = 12.5.
    const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
    const AnimationCurve ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
    const AnimationCurve constant = AnimationCurve::Constant(1, 3, 4);
    EXPECT_NEAR(linear.Evaluate(1.5f), 12.5f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(2.5f), 17.5f, 1e-5f);
    // Flat tangents: h01(0.25) = 0.15625.
    EXPECT_NEAR(ease.Evaluate(1.5f), 11.5625f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(2.0f), 15.0f, 1e-5f);
    EXPECT_FLOAT_EQ(constant.Evaluate(2.2f), 4.0f);
    EXPECT_EQ(constant.length(), 2u);
    EXPECT_EQ(AnimationCurve::Linear(1, 10, 1, 20).length(), 1u) << "no slope over zero time";
}

}  // namespace
}  // namespace engine
