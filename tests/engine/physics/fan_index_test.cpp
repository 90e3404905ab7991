/*
 * Checks FanIndex against fans of triangles generated from fixed seeds. One test feeds Build
 * well-formed and deliberately spoiled fans and compares what it accepts; the other compares the
 * triangles that Query and Raycast visit with a direct geometric test of every triangle. The
 * second check runs one way only, so extra visits pass and a missed triangle fails.
 */
#include "engine/physics/detail/fan_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/detail/separating_axis.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// A fan as a vision cone makes one: rays from the apex every `step` degrees
// over `sweep` degrees, each cut short at a random reach, turned by `turn`.
std::vector<MeshTriangle> Fan(Vector3 apex, float fromDegrees, float sweep, int rays,
                              const Quaternion& turn, std::uint32_t seed) {
    RandomGenerator random(seed);
    std::vector<Vector3> outline;
    // The inclusive bound gives rays + 1 outline points and so rays triangles: a sweep of 90 with
    // 900 rays makes 900 triangles of 0.1 degrees each.
    for (int i = 0; i <= rays; ++i) {
        const float yaw = (fromDegrees + sweep * static_cast<float>(i) / rays) * kPi / 180.0f;
        const float reach = random.Range(2.0f, 12.0f);
        // Yaw 0 points along +Z and 90 along +X, in the plane y = 0 before the turn is applied.
        outline.push_back(apex + turn * Vector3{std::sin(yaw) * reach, 0, std::cos(yaw) * reach});
    }
    std::vector<MeshTriangle> triangles;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        // Neighbours share an outline point: c of triangle i equals b of triangle i + 1.
        triangles.push_back({apex, outline[i], outline[i + 1]});
    }
    return triangles;
}

TEST(FanIndex, TakesFlatFansRoundOneCornerAndRefusesTheRest) {
    const Quaternion flat = Quaternion::Identity();
    const Quaternion tilted = Quaternion::Euler(30, 10, -20);
    // The spoiled fans all start from the same seed, so they differ only in the one property each
    // of them breaks.
    std::vector<MeshTriangle> reversed = Fan({}, 0, 90, 100, flat, 1);
    for (MeshTriangle& t : reversed) {
        std::swap(t.b, t.c);
    }
    std::vector<MeshTriangle> bent = Fan({}, 0, 90, 100, flat, 1);
    // These two corners are the same outline point, so both move together and the fan stays joined
    // while leaving its plane.
    bent[50].c.y += 1.0f;
    bent[51].b.y += 1.0f;
    std::vector<MeshTriangle> twoApexes = Fan({}, 0, 90, 100, flat, 1);
    twoApexes[70].a = {0.5f, 0, 0.5f};
    std::vector<MeshTriangle> shuffled = Fan({}, 0, 90, 100, flat, 1);
    std::swap(shuffled[10], shuffled[60]);
    // The accepted cone from 170 to 210 degrees crosses 180, where an angle from atan2 would jump
    // in sign. The refused 400 degree fan covers its first 40 degrees twice.
    const struct {
        std::string name;
        std::vector<MeshTriangle> triangles;
        bool fan;
    } cases[] = {
        {"a cone in the floor", Fan({3, 0, -2}, -45, 90, 900, flat, 1), true},
        {"a cone tilted off the floor", Fan({3, 1, -2}, -45, 90, 900, tilted, 2), true},
        {"a whole turn", Fan({}, 100, 360, 720, flat, 3), true},
        {"a cone past the half turn", Fan({}, 170, 40, 80, tilted, 4), true},
        {"the other winding", reversed, false},
        {"a corner off the plane", bent, false},
        {"a second shared corner", twoApexes, false},
        {"out of turning order", shuffled, false},
        {"more than a turn", Fan({}, 0, 400, 800, flat, 5), false},
        {"too few to gain", Fan({}, 0, 90, 10, flat, 6), false},
    };
    for (const auto& c : cases) {
        FanIndex index;
        EXPECT_EQ(index.Build(c.triangles), c.fan) << c.name;
        // A refused build must also leave the index empty, not half filled.
        EXPECT_EQ(index.Empty(), !c.fan) << c.name;
    }
}

// The index may visit more triangles than a query meets, never fewer: every
// triangle that touches the query's box is visited, and a ray is offered
// every triangle it crosses.
TEST(FanIndex, QueriesVisitEveryTriangleTheyMayMeet) {
    const Quaternion tilted = Quaternion::Euler(30, 10, -20);
    const struct {
        std::string name;
        std::vector<MeshTriangle> triangles;
    } cases[] = {
        {"a cone in the floor", Fan({3, 0, -2}, -45, 90, 900, Quaternion::Identity(), 1)},
        {"a tilted whole turn", Fan({1, 2, 3}, 100, 360, 720, tilted, 3)},
    };
    // One generator serves both cases, so changing the number of draws in the first also changes
    // the boxes and rays of the second.
    RandomGenerator random(8);
    for (const auto& c : cases) {
        FanIndex index;
        ASSERT_TRUE(index.Build(c.triangles)) << c.name;
        const Vector3 apex = c.triangles.front().a;
        for (int i = 0; i < 400; ++i) {
            // Offsets up to 13 go past the longest reach of 12, so some boxes fall outside the
            // outline.
            const Vector3 at =
                apex + Vector3{random.Range(-13.0f, 13.0f), random.Range(-1.0f, 1.0f),
                               random.Range(-13.0f, 13.0f)};
            const Aabb box = Aabb::Around(at, {random.Range(0.01f, 2.0f), random.Range(0.01f, 2.0f),
                                               random.Range(0.01f, 2.0f)});
            std::vector<bool> visited(c.triangles.size(), false);
            index.Query(box, [&](int t) {
                visited[t] = true;
                return true;
            });
            const Vector3 center = box.Center();
            const Vector3 half = box.HalfSize();
            for (std::size_t t = 0; t < c.triangles.size(); ++t) {
                const MeshTriangle& tri = c.triangles[t];
                // The overlap test works about the origin, hence the corners are taken relative to
                // the box's centre.
                ASSERT_TRUE(visited[t] || !TriangleOverlapsBox(tri.a - center, tri.b - center,
                                                               tri.c - center, half))
                    << c.name << ", box " << i << ", triangle " << t;
            }
        }
        for (int i = 0; i < 400; ++i) {
            const Vector3 origin =
                apex + Vector3{random.Range(-13.0f, 13.0f), random.Range(-5.0f, 5.0f),
                               random.Range(-13.0f, 13.0f)};
            const Vector3 target =
                apex + Vector3{random.Range(-13.0f, 13.0f), random.Range(-1.0f, 1.0f),
                               random.Range(-13.0f, 13.0f)};
            // Left unnormalised, so distance 1 along the ray is the target and the limit of 2
            // reaches as far again beyond it.
            const Vector3 direction = target - origin;
            std::vector<bool> visited(c.triangles.size(), false);
            float tMax = 2.0f;
            // The visitor leaves its float alone. Shortening the limit at a hit would let the
            // index rightly skip farther triangles that the loop below still expects.
            index.Raycast(origin, direction, tMax, [&](int t, float&) { visited[t] = true; });
            for (std::size_t t = 0; t < c.triangles.size(); ++t) {
                const MeshTriangle& tri = c.triangles[t];
                const Vector3 normal = Vector3::Cross(tri.b - tri.a, tri.c - tri.a);
                const float facing = Vector3::Dot(normal, direction);
                // A ray parallel to the plane, or a triangle without area, would divide by zero
                // below.
                if (facing == 0.0f) {
                    continue;
                }
                // For a flat fan at y = 0, an origin at y = 4 and a target at y = -1 give -4 / -5
                // = 0.8, so the crossing lies just before the target.
                const float along = Vector3::Dot(normal, tri.a - origin) / facing;
                const Vector3 p = origin + direction * along;
                // The point is inside when it lies on the inner side of all three edges. The
                // normal comes from the same corner order, so either winding works, and a point
                // exactly on an edge counts as inside.
                const bool inside =
                    Vector3::Dot(Vector3::Cross(tri.b - tri.a, p - tri.a), normal) >= 0 &&
                    Vector3::Dot(Vector3::Cross(tri.c - tri.b, p - tri.b), normal) >= 0 &&
                    Vector3::Dot(Vector3::Cross(tri.a - tri.c, p - tri.c), normal) >= 0;
                // A triangle may go unvisited only if the ray's line misses it, or crosses it
                // behind the origin or beyond the limit.
                ASSERT_TRUE(visited[t] || !inside || along < 0.0f || along > tMax)
                    << c.name << ", ray " << i << ", triangle " << t;
            }
        }
    }
}

}  // namespace
}  // namespace engine
