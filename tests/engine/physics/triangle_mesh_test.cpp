/*
 * Checks how a triangle mesh is built and searched. Creation must refuse bad indices with a null
 * result and one logged error, drop triangles without area, and give the same mesh whether a fan
 * shares its vertices or not. Rays and box queries are then compared with plain loops over all
 * triangles of a random terrain, so a branch wrongly skipped by the tree shows up as a different
 * answer.
 */
#include "engine/physics/triangle_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/detail/separating_axis.h"
#include "engine/platform/log_capture.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

TEST(TriangleMesh, RejectsIndicesThatAreNotWholeTrianglesOfTheVertices) {
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    LogCapture log;
    EXPECT_EQ(TriangleMesh::Create(vertices, std::vector<int>{0, 1}), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Triangle mesh: the index count 2 is not a multiple of 3"));
    // With 3 vertices the last valid index is 2, so 3 is the nearest one outside.
    EXPECT_EQ(TriangleMesh::Create(vertices, std::vector<int>{0, 1, 3}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Triangle mesh: index 3 at position 2 is outside the 3 vertices"));
    EXPECT_EQ(TriangleMesh::Create(vertices, std::vector<int>{0, -1, 2}), nullptr);
    // A whole triangle before the bad one is no excuse.
    EXPECT_EQ(TriangleMesh::Create(vertices, std::vector<int>{0, 1, 2, 2, 7, 0}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Triangle mesh: index 7 at position 4 is outside the 3 vertices"));
    // The same in a fan, whose triangles after the first bring one index each.
    EXPECT_EQ(TriangleMesh::Create(vertices, std::vector<int>{0, 1, 2, 0, 2, 9}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Triangle mesh: index 9 at position 5 is outside the 3 vertices"));
    // Here the bad index is in the fan's first triangle, and the second triangle is valid.
    EXPECT_EQ(TriangleMesh::Create(vertices, std::vector<int>{0, 5, 2, 0, 2, 1}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Triangle mesh: index 5 at position 1 is outside the 3 vertices"));
    // Six refusals, one error each: a refusal must neither stay silent nor report twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
}

// A fan laid out round one vertex is cooked one new corner at a time; the
// same triangles given with a vertex of their own each must cook alike,
// slivers without area left out in both.
TEST(TriangleMesh, AFanCooksAsTheSameTrianglesGivenApart) {
    RandomGenerator random(9);
    // The hub of the fan. The ring around it has the same height, so the whole shape is flat.
    std::vector<Vector3> outline{{0.5f, 0.25f, -1.0f}};
    for (int k = 0; k < 40; ++k) {
        const float yaw = 0.05f * static_cast<float>(k);
        const float reach = random.Range(2.0f, 9.0f);
        outline.push_back({0.5f + std::sin(yaw) * reach, 0.25f, -1.0f + std::cos(yaw) * reach});
        // Repeats a ring corner at k = 3, 10, 17, 24, 31 and 38. The fan triangle between a corner
        // and its copy has no area.
        if (k % 7 == 3) {
            outline.push_back(outline.back());
        }
    }
    std::vector<int> fanIndices;
    std::vector<Vector3> apart;
    std::vector<int> apartIndices;
    // Corner 0 is the hub, so k starts at 1 and stops one short of the last corner: 47 corners
    // make 45 triangles.
    for (int k = 1; k + 1 < static_cast<int>(outline.size()); ++k) {
        fanIndices.insert(fanIndices.end(), {0, k, k + 1});
        // Copies each corner afresh, so no two triangles here share an index and the list cannot
        // be read as a fan.
        for (const int corner : {0, k, k + 1}) {
            apartIndices.push_back(static_cast<int>(apart.size()));
            apart.push_back(outline[corner]);
        }
    }
    const auto fan = TriangleMesh::Create(outline, fanIndices);
    const auto given = TriangleMesh::Create(apart, apartIndices);
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(given, nullptr);
    ASSERT_EQ(fan->TriangleCount(), given->TriangleCount());
    // Equal counts would also hold if both meshes kept the slivers, so this makes sure that some
    // were dropped.
    EXPECT_LT(fan->TriangleCount(), static_cast<int>(fanIndices.size() / 3));
    // Comparing by position also requires both meshes to keep their triangles in the same order.
    for (int t = 0; t < fan->TriangleCount(); ++t) {
        EXPECT_EQ(fan->GetTriangle(t).a, given->GetTriangle(t).a) << t;
        EXPECT_EQ(fan->GetTriangle(t).b, given->GetTriangle(t).b) << t;
        EXPECT_EQ(fan->GetTriangle(t).c, given->GetTriangle(t).c) << t;
    }
    EXPECT_EQ(fan->Bounds().min, given->Bounds().min);
    EXPECT_EQ(fan->Bounds().max, given->Bounds().max);
}

TEST(TriangleMesh, DropsTrianglesWithoutArea) {
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {2, 0, 0}};
    // The second triangle has its corners in line along x, and the third uses vertex 1 twice. Only
    // the first has area.
    const auto mesh = TriangleMesh::Create(vertices, std::vector<int>{0, 1, 2, 0, 2, 3, 1, 1, 2});
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->TriangleCount(), 1);
}

// A bumpy terrain of 2 * 30 * 30 triangles: the tree must find exactly the
// front face a test of every triangle finds, and the same boxes' triangles.
TEST(TriangleMesh, RaysAndBoxQueriesMatchATestOfEveryTriangle) {
    RandomGenerator random(4);
    std::vector<Vector3> vertices;
    for (int z = 0; z <= 30; ++z) {
        for (int x = 0; x <= 30; ++x) {
            vertices.push_back({float(x), random.Range(-0.5f, 0.5f), float(z)});
        }
    }
    std::vector<int> indices;
    for (int z = 0; z < 30; ++z) {
        for (int x = 0; x < 30; ++x) {
            const int i = z * 31 + x;
            // A row holds 31 vertices, so i + 31 is the neighbour one step along z. This winding
            // makes both normals point up, and the heights cannot tip them over, because a
            // normal's y depends only on x and z.
            indices.insert(indices.end(), {i, i + 31, i + 32, i, i + 32, i + 1});
        }
    }
    const auto mesh = TriangleMesh::Create(vertices, indices);
    ASSERT_NE(mesh, nullptr);
    for (int i = 0; i < 300; ++i) {
        // Rays start above the highest bump, 0.5, and head down, so they come at front faces. A
        // slanted one may leave the grid without a hit, and then both searches must say so.
        const Vector3 origin{random.Range(0.0f, 30.0f), 5, random.Range(0.0f, 30.0f)};
        const Vector3 direction =
            Vector3{random.Range(-1.0f, 1.0f), -1, random.Range(-1.0f, 1.0f)}.Normalized();
        float distance = 0.0f;
        Vector3 normal;
        const bool hit = mesh->Raycast(origin, direction, 100, distance, normal);
        float best = 100.0f;
        bool any = false;
        for (int t = 0; t < mesh->TriangleCount(); ++t) {
            const auto& tri = mesh->GetTriangle(t);
            const Vector3 n = Vector3::Cross(tri.b - tri.a, tri.c - tri.a);
            // Möller-Trumbore by hand, front faces only.
            const float facing = Vector3::Dot(n, direction);
            // Skips triangles seen from behind or edge-on, which also keeps the division by facing
            // away from zero. The length of n cancels in that division, so it needs no
            // normalizing.
            if (facing >= 0.0f) {
                continue;
            }
            const float along = Vector3::Dot(n, tri.a - origin) / facing;
            const Vector3 p = origin + direction * along;
            const bool inside = Vector3::Dot(Vector3::Cross(tri.b - tri.a, p - tri.a), n) >= 0 &&
                                Vector3::Dot(Vector3::Cross(tri.c - tri.b, p - tri.b), n) >= 0 &&
                                Vector3::Dot(Vector3::Cross(tri.a - tri.c, p - tri.c), n) >= 0;
            // The search starts from 100, the same reach the raycast gets, so both ignore hits
            // beyond it.
            if (inside && along >= 0.0f && along < best) {
                best = along;
                any = true;
            }
        }
        ASSERT_EQ(hit, any) << i;
        if (hit) {
            ASSERT_NEAR(distance, best, 1e-4f) << i;
            EXPECT_GT(normal.y, 0.0f);
        }
    }
    // Every triangle that truly meets a box must be visited; the tree may
    // skip those whose own boxes meet it but whose surface does not.
    for (int i = 0; i < 100; ++i) {
        const Aabb probe = Aabb::Around({random.Range(0.0f, 30.0f), 0, random.Range(0.0f, 30.0f)},
                                        {random.Range(0.1f, 2.0f), 1, random.Range(0.1f, 2.0f)});
        const Vector3 center = probe.Center();
        const Vector3 half = probe.HalfSize();
        // Moves the triangle so that the box center is the origin, as TriangleOverlapsBox expects.
        // Both counts use this same check, so extra triangles handed out by the tree add nothing.
        const auto touches = [&](const TriangleMesh::Triangle& t) {
            return TriangleOverlapsBox(t.a - center, t.b - center, t.c - center, half);
        };
        int expected = 0;
        for (int t = 0; t < mesh->TriangleCount(); ++t) {
            expected += touches(mesh->GetTriangle(t));
        }
        int found = 0;
        // The count falls short if the walk skips a touching triangle or ends early, and runs over
        // if it visits one twice.
        mesh->Query(probe, [&](const TriangleMesh::Triangle& t) {
            found += touches(t);
            return true;
        });
        // A probe that touches nothing would make the comparison below pass as 0 against 0.
        ASSERT_GT(expected, 0);
        ASSERT_EQ(found, expected) << i;
    }
}

}  // namespace
}  // namespace engine
