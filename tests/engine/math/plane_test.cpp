/*
 * Checks Plane for ray hits, side tests and distances. Distances are signed along the normal, and
 * a ray can hit from either side.
 */
#include "engine/math/plane.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

TEST(Plane, RaycastFromACameraHitsTheFloor) {
    const Plane floor;
    const Ray ray({0, 10, -10}, {0, -1, 1});
    float enter = 0.0f;
    ASSERT_TRUE(floor.Raycast(ray, enter));
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(Near(ray.GetPoint(enter), {0, 0, 0}));
}

TEST(Plane, RaycastMissesParallelAndReceding) {
    const Plane raised(Vector3::Up(), Vector3{0, 2, 0});
    // Unlike Bounds::IntersectRay, Raycast writes `enter` on a miss too: 0 for a parallel ray, and
    // the negative distance to the plane behind a receding one, here 2 - 3 = -1.
    float enter = 5.0f;
    EXPECT_FALSE(raised.Raycast(Ray({0, 3, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(raised.Raycast(Ray({0, 3, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -1.0f);
    EXPECT_TRUE(raised.Raycast(Ray({0, 0, 0}, {0, 1, 0}), enter)) << "from the back side";
    EXPECT_FLOAT_EQ(enter, 2.0f);
}

TEST(Plane, SideAndDistanceFollowTheNormal) {
    // The normal is given with length 4 and must be normalised, or the distances would be scaled.
    const Plane wall(Vector3{0, 0, -4}, Vector3{0, 0, 1});
    EXPECT_EQ(wall.normal, Vector3::Back());
    EXPECT_TRUE(wall.GetSide({0, 0, 0}));
    EXPECT_FALSE(wall.GetSide({0, 0, 2}));
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({5, 5, -2}), 3.0f);
    EXPECT_TRUE(Near(wall.ClosestPointOnPlane({5, 5, -2}), {5, 5, 1}));
}

}  // namespace
}  // namespace engine
