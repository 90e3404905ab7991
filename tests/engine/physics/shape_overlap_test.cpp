/*
 * Runs ShapesOverlap and ShapeOverlapsSphere over spheres, capsules, boxes and triangle meshes.
 * Helpers build the poses and two meshes, a flat fan that serves as a floor cone and the surface
 * of a cube. A parameterised suite then feeds each table row through one test body, in both
 * argument orders. Some rows repeat a separated pair with a margin wide enough to close the gap. A
 * box counts as solid, while a mesh is no more than its triangles.
 */
#include "engine/physics/detail/shape_overlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"

namespace engine {
namespace {

Pose At(Vector3 position, Vector3 euler = {}) {
    return {position, Quaternion::Euler(euler)};
}

// A flat fan on the local floor, 90 degrees about +z, of `count` slivers.
std::shared_ptr<const TriangleMesh> Fan(float radius, int count) {
    // The centre takes index 0, so the rim point made in step i has index i + 1.
    std::vector<Vector3> vertices{Vector3::Zero()};
    std::vector<int> indices;
    for (int i = 0; i <= count; ++i) {
        // Yaw 0 points along +z. The product with 90.0f comes first, so the division is done in
        // floating point. Fan(10, 90) gets 91 rim points, one degree apart.
        const float yaw = (-45.0f + 90.0f * i / count) * Mathf::kDeg2Rad;
        vertices.push_back(Vector3{std::sin(yaw), 0, std::cos(yaw)} * radius);
        // The first rim point has no neighbour yet, which is why `count` triangles take count + 1
        // points. The order centre, previous point, new point makes each sliver face up.
        if (i > 0) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
    }
    return TriangleMesh::Create(vertices, indices);
}

// The twelve triangles of a cube of half size 1: a closed surface.
std::shared_ptr<const TriangleMesh> Cube() {
    std::vector<Vector3> corners;
    // Bits 0, 1 and 2 of the index choose the signs of x, y and z: corner 5 is binary 101, so (1,
    // -1, 1). The index list below relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        corners.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f});
    }
    const std::vector<int> indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                      2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return TriangleMesh::Create(corners, indices);
}

// `name` becomes part of the test's name, so GoogleTest needs it to be unique in the suite and
// free of spaces and punctuation. `margin` is the gap that still counts as overlap.
struct PairCase {
    const char* name;
    PlacedShape a;
    PlacedShape b;
    float margin;
    bool overlap;
};

class ShapePairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(ShapePairs, OverlapEitherWayRound) {
    const PairCase& c = GetParam();
    EXPECT_EQ(ShapesOverlap(c.a, c.b, c.margin), c.overlap);
    EXPECT_EQ(ShapesOverlap(c.b, c.a, c.margin), c.overlap);
}

// The capsule is 2 high about a centre at y = 1, so its lowest point is exactly at y = 0, in bare
// contact with a floor there.
const PlacedShape kStanding{CapsuleShape{{0, 1, 0}, 0.5f, 2, 1}, At({0.5f, 0, 5})};

// A capsule's height includes its caps: height 3 puts the tip at 1.5, below the sphere's lowest
// point at 2.1 - 0.5 = 1.6. A box takes full sizes: size 2, turned 45 degrees, has its corner at
// 1.414, which leaves 0.136 to a capsule axis at 1.55, within radius 0.2 but not 0.1. The
// character beside the cone is 1 / sqrt(2) = 0.71 from the edge x = z, more than its radius of
// 0.5. A null mesh overlaps nothing, even with a margin.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapePairs,
    ::testing::Values(
        PairCase{"SpheresTouching",
                 {SphereShape{{}, 1}, At({})},
                 {SphereShape{{}, 1}, At({2, 0, 0})},
                 0,
                 true},
        PairCase{"SpheresApart",
                 {SphereShape{{}, 1}, At({})},
                 {SphereShape{{}, 1}, At({2.01f, 0, 0})},
                 0,
                 false},
        PairCase{"SpheresApartWithinTheMargin",
                 {SphereShape{{}, 1}, At({})},
                 {SphereShape{{}, 1}, At({2.01f, 0, 0})},
                 0.02f,
                 true},
        PairCase{"SphereBesideACapsulesSide",
                 {SphereShape{{}, 0.5f}, At({0.9f, 0.5f, 0})},
                 {CapsuleShape{{}, 0.5f, 3, 1}, At({})},
                 0,
                 true},
        PairCase{"SphereAboveACapsulesTip",
                 {SphereShape{{}, 0.5f}, At({0, 2.1f, 0})},
                 {CapsuleShape{{}, 0.5f, 3, 1}, At({})},
                 0,
                 false},
        PairCase{"CapsulesCrossed",
                 {CapsuleShape{{}, 0.3f, 4, 0}, At({0, 0.5f, 0})},
                 {CapsuleShape{{}, 0.3f, 4, 2}, At({})},
                 0,
                 true},
        PairCase{"CapsulesParallelApart",
                 {CapsuleShape{{}, 0.3f, 4, 1}, At({0.61f, 0, 0})},
                 {CapsuleShape{{}, 0.3f, 4, 1}, At({})},
                 0,
                 false},
        PairCase{"CapsuleAtATurnedBoxsCorner",
                 {CapsuleShape{{}, 0.2f, 4, 1}, At({1.55f, 0, 0})},
                 {BoxShape{{}, {2, 2, 2}}, At({}, {0, 45, 0})},
                 0,
                 true},
        PairCase{"CapsuleShortOfATurnedBoxsCorner",
                 {CapsuleShape{{}, 0.1f, 4, 1}, At({1.55f, 0, 0})},
                 {BoxShape{{}, {2, 2, 2}}, At({}, {0, 45, 0})},
                 0,
                 false},
        PairCase{"BoxesApart",
                 {BoxShape{{}, {2, 2, 2}}, At({})},
                 {BoxShape{{}, {2, 2, 2}}, At({2.1f, 0, 0})},
                 0,
                 false},
        PairCase{"BoxesApartWithinTheMargin",
                 {BoxShape{{}, {2, 2, 2}}, At({})},
                 {BoxShape{{}, {2, 2, 2}}, At({2.1f, 0, 0})},
                 0.2f,
                 true},
        PairCase{
            "CharacterStandingOnAFloorCone", kStanding, {MeshShape{Fan(10, 90)}, At({})}, 0, true},
        PairCase{"CharacterBesideTheCone",
                 {CapsuleShape{{0, 1, 0}, 0.5f, 2, 1}, At({6, 0, 5})},
                 {MeshShape{Fan(10, 90)}, At({})},
                 0,
                 false},
        PairCase{"CharacterJustAboveTheCone",
                 {CapsuleShape{{0, 1, 0}, 0.5f, 2, 1}, At({0.5f, 0.005f, 5})},
                 {MeshShape{Fan(10, 90)}, At({})},
                 0,
                 false},
        PairCase{"CharacterJustAboveTheConeWithinTheMargin",
                 {CapsuleShape{{0, 1, 0}, 0.5f, 2, 1}, At({0.5f, 0.005f, 5})},
                 {MeshShape{Fan(10, 90)}, At({})},
                 0.01f,
                 true},
        PairCase{"BoxCuttingTheCone",
                 {BoxShape{{}, {1, 1, 1}}, At({0, 0, 5})},
                 {MeshShape{Fan(10, 90)}, At({})},
                 0,
                 true},
        PairCase{"BoxUnderTheCone",
                 {BoxShape{{}, {1, 1, 1}}, At({0, -0.6f, 5})},
                 {MeshShape{Fan(10, 90)}, At({})},
                 0,
                 false},
        PairCase{"TwoConesCrossingOnTheFloor",
                 {MeshShape{Fan(10, 90)}, At({})},
                 {MeshShape{Fan(10, 90)}, At({5, 0, 5}, {0, -90, 0})},
                 0,
                 true},
        PairCase{"ConesOnTwoFloors",
                 {MeshShape{Fan(10, 90)}, At({})},
                 {MeshShape{Fan(10, 90)}, At({0, 1, 0})},
                 0,
                 false},
        PairCase{"SphereInsideAClosedMeshTouchesNoTriangle",
                 {SphereShape{{}, 0.5f}, At({})},
                 {MeshShape{Cube()}, At({})},
                 0,
                 false},
        PairCase{"SphereThroughAClosedMesh",
                 {SphereShape{{}, 0.5f}, At({0.8f, 0, 0})},
                 {MeshShape{Cube()}, At({})},
                 0,
                 true},
        PairCase{"MeshWithoutTriangles",
                 {SphereShape{{}, 1}, At({})},
                 {MeshShape{nullptr}, At({})},
                 1,
                 false}),
    [](const auto& test) { return std::string(test.param.name); });

// The turned box has its corner at 1.414, so a centre at 1.9 is 0.486 away and one at 2.0 is
// 0.586, either side of the radius 0.5. Above the flat cone, a height equal to the radius is
// contact and still counts.
TEST(ShapeOverlap, SphereQueries) {
    const PlacedShape box(BoxShape{{}, {2, 2, 2}}, At({}, {0, 45, 0}));
    EXPECT_TRUE(ShapeOverlapsSphere(box, {1.9f, 0, 0}, 0.5f));
    EXPECT_FALSE(ShapeOverlapsSphere(box, {2.0f, 0, 0}, 0.5f));
    EXPECT_TRUE(ShapeOverlapsSphere(box, {0, 0, 0}, 0.0f)) << "a point inside";
    const PlacedShape cone(MeshShape{Fan(10, 90)}, At({}));
    EXPECT_TRUE(ShapeOverlapsSphere(cone, {0, 0.5f, 5}, 0.5f));
    EXPECT_FALSE(ShapeOverlapsSphere(cone, {0, 0.51f, 5}, 0.5f));
}

}  // namespace
}  // namespace engine
