/*
 * Samples the easing function through two kinds of test. One sweeps a list of eases for properties
 * they share: exact ends, clamping outside 0 to 1, and no step backwards. The other compares
 * single points with values worked out by hand, which tells apart curves that would all pass the
 * sweep.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
namespace {

// Written out by hand, so a new ease is swept only once it is added here.
constexpr Ease kAllEases[] = {Ease::Linear,   Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                              Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                              Ease::OutCubic, Ease::InOutCubic};

TEST(EaseTest, EveryEaseRunsFromZeroToExactlyOneWithoutGoingBack) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are compared exactly, without a tolerance, so a curve that stops a rounding
        // error short of 1 fails.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float value = EaseValue(ease, static_cast<float>(i) / 100.0f);
            EXPECT_GE(value, previous) << "at " << i;
            previous = value;
        }
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;

    friend void PrintTo(const EaseCase& c, std::ostream* os) {
        *os << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
};

class EaseShapeTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseShapeTest, MatchesTheNamedCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

// The in-out cases sample both halves. InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at a quarter and
// mirrors it to 1 - 0.125 = 0.875 at three quarters.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseShapeTest,
    testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                    EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                    EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                    EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                    EaseCase{Ease::InOutCubic, 0.75f, 0.9375f},
                    EaseCase{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
                    EaseCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                    EaseCase{Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::sqrt(0.5f))},
                    EaseCase{Ease::InOutSine, 0.5f, 0.5f}));

}  // namespace
}  // namespace engine
