/*
 * Checks Rect, a corner plus a width and height, for containment, overlap and derived values. Low
 * edges belong to the rectangle and high edges do not, so rectangles laid side by side never both
 * contain a point on their common edge.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, ContainsItsLowEdgesButNotItsHighEdges) {
    // Spans x from 10 to 40 and y from 20 to 60.
    const Rect rect{10, 20, 30, 40};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},  {{25, 40}, true},      {{39.999f, 59.999f}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.999f, 30}, false}, {{20, 19.999f}, false},     {{40, 60}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << ", " << c.point.y);
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }
}

TEST(Rect, NegativeSizeSpansBackFromTheCorner) {
    // Covers the same area as the rectangle in the test above, measured from its opposite corner.
    // Low edges are still the ones included, so the stored corner (40, 60) is outside.
    const Rect flipped{40, 60, -30, -40};
    EXPECT_TRUE(flipped.Contains({10, 20}));
    EXPECT_TRUE(flipped.Contains({25, 40}));
    EXPECT_FALSE(flipped.Contains({40, 60}));
    EXPECT_TRUE(flipped.Overlaps(Rect{30, 50, 5, 5}));
}

TEST(Rect, OverlapNeedsSharedArea) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.Overlaps(Rect{9, 9, 5, 5}));
    EXPECT_TRUE(rect.Overlaps(Rect{2, 2, 1, 1}));
    EXPECT_FALSE(rect.Overlaps(Rect{10, 0, 5, 5})) << "touching along an edge";
    EXPECT_FALSE(rect.Overlaps(Rect{0, -5, 10, 5}));
    EXPECT_FALSE(rect.Overlaps(Rect{20, 20, 1, 1}));
}

TEST(Rect, DerivedValues) {
    // The arguments are both minima, then both maxima, so the size is 5 - 1 by 10 - 2.
    const Rect rect = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(rect, (Rect{1, 2, 4, 8}));
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.yMax(), 10.0f);
    EXPECT_EQ(rect.center(), (Vector2{3, 6}));
    EXPECT_EQ(rect.size(), (Vector2{4, 8}));
    EXPECT_EQ(rect.position(), (Vector2{1, 2}));
}

}  // namespace
}  // namespace engine
