/*
 * Checks the values of the shared named vectors and the arithmetic of the distance and
 * interpolation helpers. The table refers to the shared vectors themselves, not to copies, and the
 * helpers are called with points whose results are easy to work out by hand.
 */
#include "core/utils/vector3_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvale::Core::Runtime::Utils {
namespace {

using engine::Vector3;

struct NamedVector {
    std::string name;
    const Vector3& actual;
    Vector3 expected;
};

// The names read like their values except where they do not: the scales with
// a decimal point keep z at 1, and Two and Three are uniform.
TEST(Vector3UtilsTest, NamedVectorsHaveTheirValues) {
    const NamedVector cases[] = {
        {"One3", Vector3Utils::One3, {-1.0f, -1.0f, 1.0f}},
        {"OneYP8", Vector3Utils::OneYP8, {1.0f, 1.8f, 1.0f}},
        {"OneP25", Vector3Utils::OneP25, {1.25f, 1.25f, 1.0f}},
        {"ZeroP35", Vector3Utils::ZeroP35, {0.35f, 0.35f, 1.0f}},
        {"ZeroYP5", Vector3Utils::ZeroYP5, {0.0f, 0.5f, 0.0f}},
        {"ZeroP30", Vector3Utils::ZeroP30, {0.0f, 0.0f, 30.0f}},
        {"P360", Vector3Utils::P360, {0.0f, 0.0f, 360.0f}},
        {"Two", Vector3Utils::Two, {2.0f, 2.0f, 2.0f}},
        {"TwoP2", Vector3Utils::TwoP2, {2.2f, 2.2f, 1.0f}},
        {"Three", Vector3Utils::Three, {3.0f, 3.0f, 3.0f}},
        {"Other2", Vector3Utils::Other2, {-0.25f, 0.0f, 0.0f}},
    };
    // Compared exactly, unlike the computed results below, where EXPECT_FLOAT_EQ allows a few
    // units in the last place.
    for (const NamedVector& c : cases) {
        EXPECT_EQ(c.actual.x, c.expected.x) << c.name;
        EXPECT_EQ(c.actual.y, c.expected.y) << c.name;
        EXPECT_EQ(c.actual.z, c.expected.z) << c.name;
    }
}

TEST(Vector3UtilsTest, FastDistanceIsTheEuclideanDistance) {
    // The root of 1 + 4 + 4 is 3 in either direction. The last pair differs by 3, -4 and 0, which
    // gives 5.
    EXPECT_FLOAT_EQ(Vector3Utils::FastDistance({0, 0, 0}, {1, 2, 2}), 3.0f);
    EXPECT_FLOAT_EQ(Vector3Utils::FastDistance({1, 2, 2}, {0, 0, 0}), 3.0f);
    EXPECT_FLOAT_EQ(Vector3Utils::FastDistance({-1, 5, 3}, {2, 1, 3}), 5.0f);
}

TEST(Vector3UtilsTest, FastLerpWritesTheResultWithoutClamping) {
    const Vector3 start(0, 0, 0);
    const Vector3 end(10, 20, 30);
    struct Case {
        float percent;
        Vector3 expected;
    };
    // A percent of 2 lands beyond end and -1 before start; clamping would stop x at 10 and 0.
    for (const Case& c :
         {Case{0.5f, {5, 10, 15}}, Case{2.0f, {20, 40, 60}}, Case{-1.0f, {-10, -20, -30}}}) {
        // The 99s expose a component that FastLerp leaves unwritten.
        Vector3 result(99, 99, 99);
        Vector3Utils::FastLerp(start, end, c.percent, result);
        EXPECT_FLOAT_EQ(result.x, c.expected.x) << c.percent;
        EXPECT_FLOAT_EQ(result.y, c.expected.y) << c.percent;
        EXPECT_FLOAT_EQ(result.z, c.expected.z) << c.percent;
    }
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
