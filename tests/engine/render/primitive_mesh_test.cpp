/*
 * Checks the built-in shapes and the Mesh they are stored in. The parameterised tests create each
 * listed PrimitiveType afresh and examine its winding, normals and size. The plain Mesh tests use
 * small hand-made vertex lists to show how normals are computed, and how the triangle list is
 * guarded when either it or the vertices change.
 */
#include "engine/render/primitive_mesh.h"

#include <gtest/gtest.h>

#include "engine/platform/log_capture.h"

namespace engine {
namespace {

class PrimitiveShapes : public testing::TestWithParam<PrimitiveType> {};

// Every triangle of a closed or flat primitive faces away from the shape's
// centre line, and stored normals agree with the winding: the renderer culls
// by winding and lights by normal, so a mismatch shows as holes or dark faces.
TEST_P(PrimitiveShapes, TrianglesWindClockwiseFromOutsideAndNormalsAgree) {
    const Mesh mesh = PrimitiveMesh::Create(GetParam());
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    ASSERT_FALSE(t.empty());
    ASSERT_EQ(n.size(), v.size());
    int checked = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // The cross product's direction gives the side the triangle faces, and its length is twice
        // the area. Slivers with a length below 1e-6 have no dependable direction and are skipped.
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (face.SqrMagnitude() < 1e-12f) {
            continue;  // pole slivers
        }
        const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
        // Left as a sum, since only the sign of the dot product matters.
        const Vector3 averageNormal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        EXPECT_GT(Vector3::Dot(face, averageNormal), 0.0f) << "triangle " << i / 3;
        // Outward from the y axis for the sides, up or down for the caps.
        const Vector3 axisPoint{0.0f, centroid.y, 0.0f};
        const Vector3 outward = centroid - axisPoint;
        // Only side faces have an outward direction from the axis. Faces that point almost
        // straight up or down, and those centred on the axis, are left to the normal check alone.
        if (outward.SqrMagnitude() > 1e-6f && std::abs(face.Normalized().y) < 0.99f) {
            EXPECT_GT(Vector3::Dot(face, outward), 0.0f) << "triangle " << i / 3;
        }
        ++checked;
    }
    // Guards against a shape made up of nothing but slivers, for which the loop would have
    // compared nothing.
    EXPECT_GT(checked, 0);
}

// Sizes are full extents, not half: a capsule is 2 high in total, and the flat shapes have no
// height. Only the row matching the parameter is compared, so a new PrimitiveType needs a row
// here.
TEST_P(PrimitiveShapes, FitTheirDocumentedSize) {
    const Mesh mesh = PrimitiveMesh::Create(GetParam());
    const Vector3 size = mesh.BoundsMax() - mesh.BoundsMin();
    struct Expected {
        PrimitiveType type;
        Vector3 size;
    };
    const Expected table[] = {
        {PrimitiveType::Box, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Cone, {1, 1, 1}},
        {PrimitiveType::Disc, {1, 0, 1}},
    };
    for (const Expected& e : table) {
        if (e.type == GetParam()) {
            EXPECT_NEAR(size.x, e.size.x, 1e-3f);
            EXPECT_NEAR(size.y, e.size.y, 1e-3f);
            EXPECT_NEAR(size.z, e.size.z, 1e-3f);
        }
    }
}

// Indexes by the enumerator's number, so kNames must keep the order of PrimitiveType. The result
// becomes part of the test's name, which GoogleTest requires to be unique and free of spaces.
std::string ShapeName(const testing::TestParamInfo<PrimitiveType>& info) {
    static const char* const kNames[] = {"Box",   "Sphere", "Capsule", "Cylinder",
                                         "Plane", "Cone",   "Disc"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveShapes,
                         testing::Values(PrimitiveType::Box, PrimitiveType::Sphere,
                                         PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                         PrimitiveType::Plane, PrimitiveType::Cone,
                                         PrimitiveType::Disc),
                         ShapeName);

TEST(Mesh, RecalculateNormalsOfAFloorFanPointsUp) {
    Mesh mesh("View Mesh");
    mesh.SetVertices({{0, 0, 0}, {-1, 0, 1}, {0, 0, 1.5f}, {1, 0, 1}});
    // Both triangles wind so that their cross product points up: for the first, (-1, 0, 1) x (0,
    // 0, 1.5) has y = 1.5.
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.normals()) {
        EXPECT_NEAR(n.y, 1.0f, 1e-6f);
    }
    EXPECT_EQ(mesh.name(), "View Mesh");
}

TEST(Mesh, BadTriangleListsAreRejectedAndTheOldOnesKept) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    LogCapture log;
    // Three kinds of bad list against three vertices: a count that is no multiple of three, an
    // index one past the end, and a negative index. Each logs one error.
    mesh.SetTriangles({0, 1});
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, -1, 2});
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
}

TEST(Mesh, ShrinkingTheVerticesDropsTrianglesThatNoLongerFit) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    mesh.SetTriangles({0, 1, 3});
    const auto before = mesh.Version();
    // Index 3 is valid among four vertices but not among three. The triangle goes as a whole, and
    // the version rises so that a holder of the old number can tell the mesh has changed.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_GT(mesh.Version(), before);
}

}  // namespace
}  // namespace engine
