/*
 * Checks Bounds, a box given by its centre and half-size, for containment, overlap, growth and ray
 * entry. Nearly every case is measured against one shared box whose faces lie on whole numbers, so
 * touching a face can be tested exactly. Faces count as part of the box throughout: points on them
 * are contained, boxes meeting at them intersect, and rays sliding along them hit.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

// A box from (-1, 0, -1) to (1, 2, 1).
constexpr Bounds kBox{{0, 1, 0}, {1, 1, 1}};

TEST(Bounds, ContainsIsClosedOnEveryFace) {
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 1, 0}, true},       {{-1, 0, -1}, true},     {{1, 2, 1}, true},
        {{1, 1, 0}, true},       {{1.001f, 1, 0}, false}, {{0, -0.001f, 0}, false},
        {{0, 1, 1.001f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "point " << c.point.x << ", " << c.point.y << ", " << c.point.z);
        EXPECT_EQ(kBox.Contains(c.point), c.inside);
    }
}

TEST(Bounds, IntersectsWhenTouchingAFace) {
    EXPECT_TRUE(kBox.Intersects(Bounds::FromMinMax({1, 0, 0}, {3, 1, 1})));
    // A box wholly inside another crosses none of its faces, yet it still intersects.
    EXPECT_TRUE(kBox.Intersects(Bounds{{0, 1, 0}, {0.1f, 0.1f, 0.1f}}));
    EXPECT_FALSE(kBox.Intersects(Bounds::FromMinMax({1.01f, 0, 0}, {3, 1, 1})));
    EXPECT_FALSE(kBox.Intersects(Bounds::FromMinMax({0, 2.5f, 0}, {1, 3, 1})));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds box = kBox;
    box.Encapsulate(Vector3{3, 1, 0});
    EXPECT_EQ(box.min(), (Vector3{-1, 0, -1}));
    EXPECT_EQ(box.max(), (Vector3{3, 2, 1}));
    // The added box runs from (-1, -6, -1) to (1, -4, 1). Its low y moves the minimum, while x
    // stays at 3 from the point added before.
    box.Encapsulate(Bounds::FromCenterSize({0, -5, 0}, {2, 2, 2}));
    EXPECT_EQ(box.min(), (Vector3{-1, -6, -1}));
    EXPECT_EQ(box.size(), (Vector3{4, 8, 2}));
    box.Encapsulate(Vector3{0, 0, 0});
    EXPECT_EQ(box.size(), (Vector3{4, 8, 2})) << "a point inside changes nothing";
}

TEST(Bounds, IntersectRayReportsTheEntryDistance) {
    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float distance;
    };
    // Distances are in world units whatever the length of the direction: from y = 10 down to the
    // face at y = 2 is 8, although the direction has length 3. The first diagonal travels 2 in x
    // and in y, hence 2 * sqrt(2); the second reaches x = -1 after 3 in each, hence 3 * sqrt(2).
    const Case cases[] = {
        {{-5, 1, 0}, {1, 0, 0}, true, 4.0f},       {{0, 10, 0}, {0, -3, 0}, true, 8.0f},
        {{0, 1, 0}, {0, 0, 1}, true, 0.0f},         // starting inside
        {{-2, 4, 0}, {1, -1, 0}, true, 2.828427f},  // diagonal, through the top face
        {{-4, 4, 0}, {1, -1, 0}, true, 4.242641f},  // diagonal, through the side face
        {{-5, 1, 0}, {-1, 0, 0}, false, 0.0f},      // pointing away
        {{-5, 3, 0}, {1, 0, 0}, false, 0.0f},       // passes above
        {{-5, 2, 0}, {1, 0, 0}, true, 4.0f},        // grazes the top face
        {{-5, 1, 5}, {1, 0, 1}, false, 0.0f},       // misses in x and z together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.origin.x << ", " << c.origin.y << ", " << c.origin.z);
        // A value no hit can report, since a ray starting inside gives 0. A miss must leave it
        // untouched.
        float distance = -1.0f;
        EXPECT_EQ(kBox.IntersectRay(Ray(c.origin, c.direction), distance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
            // A small step past the entry absorbs rounding that could leave the point just short
            // of the face.
            EXPECT_TRUE(kBox.Contains(Ray(c.origin, c.direction).GetPoint(distance + 1e-4f)));
        } else {
            EXPECT_EQ(distance, -1.0f) << "a miss leaves the distance alone";
        }
    }
}

}  // namespace
}  // namespace engine
