/*
 * Checks the overlap tests for two boxes, a triangle with a box, and two triangles, using tables
 * of shapes placed just to either side of contact. Many cases come in pairs that differ by a small
 * shift, so a missing separating axis shows up as a false overlap. Where both shapes are of one
 * kind, the pair is also tested in swapped order, which must not change the answer.
 */
#include "engine/physics/detail/separating_axis.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"

namespace engine {
namespace {

struct Box {
    Vector3 center;
    Vector3 axes[3];
    Vector3 half;
};

// One rotation turns all three world axes, so they stay perpendicular and of unit length, and
// half.x, half.y and half.z run along them in that order.
Box MakeBox(Vector3 center, Vector3 euler, Vector3 half) {
    const Quaternion q = Quaternion::Euler(euler);
    return {center, {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()}, half};
}

bool Overlap(const Box& a, const Box& b) {
    return BoxesOverlap(a.center, a.axes, a.half, b.center, b.axes, b.half);
}

TEST(SeparatingAxis, Boxes) {
    struct Case {
        const char* name;
        Box a, b;
        bool overlap;
    };
    const Box unit = MakeBox({}, {}, {1, 1, 1});
    // Contact counts as overlap. A unit box turned by 45 degrees reaches 1.414 from its center:
    // placed at 2.3 its edge comes to 0.886, inside the face at 1, and placed at 2.5 it stops at
    // 1.086.
    const Case cases[] = {
        {"apart along a face axis", unit, MakeBox({2.1f, 0, 0}, {}, {1, 1, 1}), false},
        {"touching faces", unit, MakeBox({2, 0, 0}, {}, {1, 1, 1}), true},
        {"one inside the other", unit, MakeBox({0.2f, 0, 0}, {10, 20, 30}, {0.1f, 0.1f, 0.1f}),
         true},
        {"turned corner into a face", unit, MakeBox({2.3f, 0, 0}, {0, 45, 0}, {1, 1, 1}), true},
        {"turned corner short of a face", unit, MakeBox({2.5f, 0, 0}, {0, 45, 0}, {1, 1, 1}),
         false},
        // An edge along z under an edge along x: only their cross product parts them.
        {"edges that pass", MakeBox({}, {0, 0, 45}, {1, 1, 1}),
         MakeBox({0, 2.0f * std::sqrt(2.0f) + 0.05f, 0}, {45, 0, 0}, {1, 1, 1}), false},
        {"edges that touch", MakeBox({}, {0, 0, 45}, {1, 1, 1}),
         MakeBox({0, 2.0f * std::sqrt(2.0f) - 0.05f, 0}, {45, 0, 0}, {1, 1, 1}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.name;
    }
}

// The box has no center or axes to pass: it sits at the origin, lined up with the world axes, and
// the triangle is given relative to it.
TEST(SeparatingAxis, TriangleAndBox) {
    const Vector3 half{1, 1, 1};
    struct Case {
        const char* name;
        Vector3 a, b, c;
        bool overlap;
    };
    // The plane cases use x + y + z = 3, which just touches the corner (1, 1, 1), and 3.5, which
    // passes outside it.
    const Case cases[] = {
        {"inside", {-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, true},
        {"through a face", {0, 0, -3}, {0, 0, 3}, {0, 3, 0}, true},
        {"beside", {1.1f, -3, -3}, {1.1f, 3, -3}, {1.1f, 0, 3}, false},
        // Edges on x + y = 2.1 and 1.9 beside the corner (1, 1): only an
        // edge's normal parts them.
        {"across a corner, clear of it", {0.6f, 1.5f, 0}, {1.5f, 0.6f, 0}, {3, 3, 0}, false},
        {"across a corner, into it", {0.4f, 1.5f, 0}, {1.5f, 0.4f, 0}, {3, 3, 0}, true},
        {"its plane passes by", {3, 0, 0}, {0, 3, 0}, {0, 0, 3}, true},
        {"its plane misses", {3.5f, 0, 0}, {0, 3.5f, 0}, {0, 0, 3.5f}, false},
        // A vision cone's sliver: two corners where rays stopped on a wall.
        {"a sliver ending on a face", {-9, 0.1f, 0.3f}, {-1, 0.25f, 0.5f}, {-1, 0.25f, 0.6f}, true},
        {"a sliver ending short of it",
         {-9, 0.1f, 0.3f},
         {-1.01f, 0.25f, 0.5f},
         {-1.01f, 0.25f, 0.6f},
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TriangleOverlapsBox(c.a, c.b, c.c, half), c.overlap) << c.name;
    }
}

TEST(SeparatingAxis, Triangles) {
    struct Case {
        const char* name;
        Vector3 a0, b0, c0, a1, b1, c1;
        // The widest gap that still counts as an overlap.
        float margin;
        bool overlap;
    };
    // The long edge lies on x + z = 2. The nearest corner of the coplanar triangle that stands
    // apart has x + z = 2.4, a gap of 0.4 / 1.414, about 0.28: apart at margin 0, overlapping at
    // 0.5. Both share one normal, so only an axis within their plane can part them.
    const Vector3 a{0, 0, 0}, b{0, 0, 2}, c{2, 0, 0};
    const Case cases[] = {
        {"coplanar, overlapping", a, b, c, {0.5f, 0, 0.5f}, {0.5f, 0, 3}, {3, 0, 0.5f}, 0, true},
        {"coplanar, apart across the long edge",
         a,
         b,
         c,
         {1.2f, 0, 1.2f},
         {1.2f, 0, 3},
         {3, 0, 1.2f},
         0,
         false},
        {"coplanar, apart but within the margin",
         a,
         b,
         c,
         {1.2f, 0, 1.2f},
         {1.2f, 0, 3},
         {3, 0, 1.2f},
         0.5f,
         true},
        {"crossing", a, b, c, {0.5f, -1, 0.5f}, {0.5f, 1, 0.5f}, {0.5f, 1, -1}, 0, true},
        {"stacked", a, b, c, {0, 0.1f, 0}, {0, 0.1f, 2}, {2, 0.1f, 0}, 0, false},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(TrianglesOverlap(t.a0, t.b0, t.c0, t.a1, t.b1, t.c1, t.margin), t.overlap)
            << t.name;
        EXPECT_EQ(TrianglesOverlap(t.a1, t.b1, t.c1, t.a0, t.b0, t.c0, t.margin), t.overlap)
            << t.name;
    }
}

}  // namespace
}  // namespace engine
