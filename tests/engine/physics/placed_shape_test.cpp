/*
 * Checks PlacedShape, a box, sphere, capsule or mesh fixed in the world by a pose. A table of
 * single rays gives the exact distance and normal for each kind of shape, or says that the ray
 * misses. A randomized test then casts four rays at a time and takes the single-ray Raycast as its
 * reference, so the table vouches for the one and the one for the other. The last test checks the
 * world bounds of turned shapes, which are worked out apart from any ray.
 */
#include "engine/physics/placed_shape.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/math/mathf.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

// One ray against one placed shape. The name becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct RayCase {
    const char* name;
    // Given in local space, before the pose is applied. A capsule's last number picks its axis: 1
    // stands it along y and 2 lays it along z. Its height includes the caps, so height 3 reaches
    // 1.5 from the centre. A height below the width leaves a sphere: radius 1 with height 1, met
    // 0.9 above the centre, gives 5 - sqrt(1 - 0.81), about 4.564.
    Shape shape;
    // Scale acts on a box axis by axis, offset included: an offset of 1 and a depth of 2 under a z
    // scale of 3 put the centre at 5 + 3 = 8 and the near face at 8 - 3 = 5. A sphere stays round
    // and takes the largest factor: radius 1 under (0.5, 2, 1) becomes 2 and is met at 3.
    Pose pose;
    // A ray that starts inside a solid shape does not hit it. One that starts exactly on a box
    // face and points inwards does, at distance 0.
    Vector3 origin;
    Vector3 direction;
    // In world units from the origin. The box whose face lies at 4 is out of reach at 3.9.
    float maxDistance;
    std::optional<float> distance;  // none: a miss
    // Compared only when a hit is expected, so the cases that miss leave it empty.
    Vector3 normal;
};

// Angles are in degrees. Rotation and scale default to none, so most cases give just a position.
Pose At(Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::One()) {
    return {position, Quaternion::Euler(euler), scale};
}

// A square of side 2 facing up. Its winding matters, because triangles are hit only from the
// front: a ray from above finds it, and one from below passes through.
std::shared_ptr<const TriangleMesh> Square() {
    // Two triangles on the local floor, clockwise seen from above.
    const Vector3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    // The triangles share the diagonal from corner 0 to corner 2, and both run the same way round,
    // so the whole square faces one side.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    return TriangleMesh::Create(corners, indices);
}

// Holds nothing of its own; it only gives the table a suite to run under.
class PlacedShapeRays : public ::testing::TestWithParam<RayCase> {};

TEST_P(PlacedShapeRays, FirstHitDistanceAndNormal) {
    const RayCase& c = GetParam();
    const PlacedShape placed(c.shape, c.pose);
    // Raycast takes a unit direction, so that its distances and the limit are in world units.
    const Vector3 unit = c.direction.Normalized();
    // Starts at a value that no hit can have, so a hit reported without a distance fails the
    // comparison below.
    float distance = -1.0f;
    Vector3 normal;
    const bool hit = placed.Raycast(BvhRay(c.origin, unit), unit, c.maxDistance, distance, normal);
    // Stops here on a mismatch, because the lines below read the expected distance, which a miss
    // does not have.
    ASSERT_EQ(hit, c.distance.has_value());
    if (hit) {
        EXPECT_NEAR(distance, *c.distance, 1e-5f);
        // The length of the difference covers both the direction and the length of the normal, so
        // one that is not a unit vector fails as well.
        EXPECT_NEAR((normal - c.normal).Magnitude(), 0.0f, 1e-5f);
    }
}

// Half the diagonal of a square of side 2: how far a 2 by 2 box reaches along z once it is turned
// by 45 degrees.
const float kRoot2 = std::sqrt(2.0f);

// Most shapes sit at z = 5 and are met along z, so a distance is 5 less the shape's reach. Pairs
// of cases close in on a limit from both sides: a box with half width 1 is hit at x = 0.9999 and
// missed at 1.0001, and a sphere touched exactly at its rim counts as hit. The sphere at 5000 is
// met 0.6 off its centre, so its surface lies sqrt(1 - 0.36) = 0.8 nearer, at 4999.2; squaring
// such large distances in floats would lose that fraction. A mesh scaled to zero along one axis
// has no area and is missed.
INSTANTIATE_TEST_SUITE_P(Shapes, PlacedShapeRays,
                         ::testing::Values(RayCase{"BoxFace",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}),
                                                   {},
                                                   Vector3::Forward(),
                                                   100,
                                                   4.0f,
                                                   Vector3::Back()},
                                           RayCase{"BoxOffCentreAndScaled",
                                                   BoxShape{{0, 0, 1}, {2, 2, 2}},
                                                   At({0, 0, 5}, {}, {1, 1, 3}),
                                                   {},
                                                   Vector3::Forward(),
                                                   100,
                                                   5.0f,
                                                   Vector3::Back()},
                                           RayCase{"BoxTurnedQuarterStaysExact",
                                                   BoxShape{{}, {4, 2, 2}},
                                                   At({0, 0, 5}, {0, 90, 0}),
                                                   {},
                                                   Vector3::Forward(),
                                                   100,
                                                   3.0f,
                                                   Vector3::Back()},
                                           RayCase{"BoxTurnedToItsEdge",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}, {0, 45, 0}),
                                                   {0.01f, 0, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   5.0f - kRoot2 + 0.01f,
                                                   Vector3{1, 0, -1}.Normalized()},
                                           RayCase{"BoxJustGrazed",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}),
                                                   {0.9999f, 0, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   4.0f,
                                                   Vector3::Back()},
                                           RayCase{"BoxJustMissed",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}),
                                                   {1.0001f, 0, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"BoxBeyondMaxDistance",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}),
                                                   {},
                                                   Vector3::Forward(),
                                                   3.9f,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"BoxBehind",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}),
                                                   {},
                                                   Vector3::Back(),
                                                   100,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"BoxFromInside",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}),
                                                   {0, 0, 5},
                                                   Vector3::Forward(),
                                                   100,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"BoxFromItsFaceInwards",
                                                   BoxShape{{}, {2, 2, 2}},
                                                   At({0, 0, 5}),
                                                   {0, 0, 4},
                                                   Vector3::Forward(),
                                                   100,
                                                   0.0f,
                                                   Vector3::Back()},
                                           RayCase{"SphereCentre",
                                                   SphereShape{{}, 1},
                                                   At({0, 0, 5}),
                                                   {},
                                                   Vector3::Forward(),
                                                   100,
                                                   4.0f,
                                                   Vector3::Back()},
                                           RayCase{"SphereTangent",
                                                   SphereShape{{}, 1},
                                                   At({0, 0, 5}),
                                                   {1, 0, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   5.0f,
                                                   Vector3::Right()},
                                           RayCase{"SphereJustMissed",
                                                   SphereShape{{}, 1},
                                                   At({0, 0, 5}),
                                                   {1.0001f, 0, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"SphereScaledByLargestAxis",
                                                   SphereShape{{}, 1},
                                                   At({0, 0, 5}, {}, {0.5f, 2, 1}),
                                                   {},
                                                   Vector3::Forward(),
                                                   100,
                                                   3.0f,
                                                   Vector3::Back()},
                                           RayCase{"SphereFromInside",
                                                   SphereShape{{}, 1},
                                                   At({0, 0, 5}),
                                                   {0, 0, 5.5f},
                                                   Vector3::Forward(),
                                                   100,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"SphereFarAwayStaysAccurate",
                                                   SphereShape{{}, 1},
                                                   At({0, 0, 5000}),
                                                   {0.6f, 0, 0},
                                                   Vector3::Forward(),
                                                   1e4f,
                                                   4999.2f,
                                                   Vector3{0.6f, 0, -0.8f}},
                                           RayCase{"CapsuleSide",
                                                   CapsuleShape{{}, 0.5f, 3, 1},
                                                   At({0, 0, 5}),
                                                   {0, 0.8f, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   4.5f,
                                                   Vector3::Back()},
                                           RayCase{"CapsuleCapFromAbove",
                                                   CapsuleShape{{}, 0.5f, 3, 1},
                                                   At({0, 0, 5}),
                                                   {0, 10, 5},
                                                   Vector3::Down(),
                                                   100,
                                                   8.5f,
                                                   Vector3::Up()},
                                           RayCase{"CapsuleAlongZ",
                                                   CapsuleShape{{}, 0.5f, 3, 2},
                                                   At({0, 0, 5}),
                                                   {},
                                                   Vector3::Forward(),
                                                   100,
                                                   3.5f,
                                                   Vector3::Back()},
                                           RayCase{"CapsuleShorterThanItsWidthIsASphere",
                                                   CapsuleShape{{}, 1, 1, 1},
                                                   At({0, 0, 5}),
                                                   {0, 0.9f, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   5.0f - std::sqrt(1 - 0.81f),
                                                   Vector3{0, 0.9f, -std::sqrt(1 - 0.81f)}},
                                           RayCase{"CapsuleFromInside",
                                                   CapsuleShape{{}, 0.5f, 3, 1},
                                                   At({0, 0, 5}),
                                                   {0, 1, 5},
                                                   Vector3::Forward(),
                                                   100,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"MeshFront",
                                                   MeshShape{Square()},
                                                   At({0, -2, 0}),
                                                   {0.5f, 5, 0.5f},
                                                   Vector3::Down(),
                                                   100,
                                                   7.0f,
                                                   Vector3::Up()},
                                           RayCase{"MeshBackIsNotHit",
                                                   MeshShape{Square()},
                                                   At({0, -2, 0}),
                                                   {0.5f, -5, 0.5f},
                                                   Vector3::Up(),
                                                   100,
                                                   std::nullopt,
                                                   {}},
                                           RayCase{"MeshTurnedAndScaled",
                                                   MeshShape{Square()},
                                                   At({0, 0, 4}, {-90, 0, 0}, {2, 1, 1}),
                                                   {1.5f, 0.5f, 0},
                                                   Vector3::Forward(),
                                                   100,
                                                   4.0f,
                                                   Vector3::Back()},
                                           RayCase{"MeshFlattenedByScaleIsEmpty",
                                                   MeshShape{Square()},
                                                   At({0, -2, 0}, {}, {1, 1, 0}),
                                                   {0.5f, 5, 0},
                                                   Vector3::Down(),
                                                   100,
                                                   std::nullopt,
                                                   {}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Four rays at a time give, bit for bit, the hits of one ray at a time, for
// turned and world boxes, which take their four lanes at once, and for the
// other shapes: level rays and tilted ones, rays from inside and rays aimed
// at a box's vertical edges, limits short of the shape and beyond, and only
// the lanes asked for.
TEST(PlacedShape, FourRaysAtOnceMeetAShapeAsEachAloneMeetsIt) {
    RandomGenerator random(8);
    // Counts the hits compared, so that the test cannot pass on misses alone.
    int hits = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const Vector3 center{random.Range(-20.0f, 20.0f), 1.0f, random.Range(-20.0f, 20.0f)};
        const Vector3 size{random.Range(0.2f, 5.0f), random.Range(0.5f, 3.0f),
                           random.Range(0.2f, 5.0f)};
        // A trial with remainder 1 by 8 also has remainder 1 by 4, so these trials are turned by
        // exactly 90 degrees. The rest get a free yaw.
        const float yaw =
            trial % 8 == 1 ? 90.0f * static_cast<float>(trial % 4) : random.Range(0.0f, 360.0f);
        // Every fourth trial is pitched too. None of those is a quarter-turn trial, so the world
        // boxes stay lined up with the axes.
        const Vector3 euler{trial % 4 == 0 ? random.Range(0.0f, 360.0f) : 0.0f, yaw, 0.0f};
        // Boxes fill three of the five places, so three trials in five go to them.
        const Shape shapes[] = {BoxShape{{}, size}, BoxShape{{}, size}, BoxShape{{}, size},
                                SphereShape{{}, size.x}, CapsuleShape{{}, size.z, size.x, 0}};
        const PlacedShape shape(shapes[trial % 5], At(center, euler));
        // Remainder 0 by 5 also picks the first box above, so these rays start at the centre of a
        // box and should not hit it.
        const Vector3 origin = trial % 5 == 0
                                   ? center
                                   : Vector3{random.Range(-30.0f, 30.0f), random.Range(0.0f, 2.0f),
                                             random.Range(-30.0f, 30.0f)};
        // Laid out by axis and then by lane, so one row holds the same coordinate of all four rays
        // and fills exactly 16 bytes.
        alignas(16) float inverse[3][4];
        alignas(16) float unit[3][4];
        alignas(16) float limit[4];
        BvhRay rays[4];
        for (int lane = 0; lane < 4; ++lane) {
            // The two bits of the lane number choose the signs: lanes 0 to 3 aim at the corners
            // (-x, -z), (+x, -z), (-x, +z) and (+x, +z), turned with the shape.
            const Vector3 edge =
                center + Quaternion::Euler(euler) *
                             Vector3{(lane % 2 - 0.5f) * size.x, 0.0f, (lane / 2 - 0.5f) * size.z};
            const Vector3 target =
                trial % 2 == 0
                    ? edge
                    : center + Vector3{random.Range(-3.0f, 3.0f), 0.0f, random.Range(-3.0f, 3.0f)};
            // Even trials send the four rays at the edges, where rounding most easily tips a hit
            // into a miss. Odd trials aim near the centre and hit more often.
            Vector3 direction = target - origin;
            // Replaces whatever height the target had: two trials in three are level, and the
            // third tilts each ray a little.
            direction.y = trial % 3 == 0 ? random.Range(-0.3f, 0.3f) : 0.0f;
            // Measured only after y has been replaced; otherwise the directions below would not be
            // of unit length.
            const float length = direction.Magnitude();
            rays[lane] = BvhRay(origin, direction, length);
            // Each lane has its own limit, from 0 up to 60, so within one quad some rays may stop
            // short of the shape while others reach it.
            limit[lane] = random.Range(0.0f, 60.0f);
            for (int k = 0; k < 3; ++k) {
                // Copied from the ray itself, so that both routes work with the same rounded
                // inverses.
                inverse[k][lane] = rays[lane].invDirection[k];
                unit[k][lane] = direction[k] * (1.0f / length);
            }
        }
        const RayQuad quad{
            origin, {inverse[0], inverse[1], inverse[2]}, {unit[0], unit[1], unit[2]}, limit};
        // Every seventh trial asks for lanes 1 and 3 only.
        const int asked = trial % 7 == 0 ? 0b1010 : 0b1111;
        RayQuadHits found;
        // A bit mask again, with bit n set where lane n hit.
        const int met = shape.RaycastQuad(quad, asked, found);
        for (int lane = 0; lane < 4; ++lane) {
            float oneDistance = 0.0f;
            Vector3 oneNormal;
            // Read back from the quad's own arrays instead of being normalized anew, since a
            // different rounding here would break the exact comparison.
            const Vector3 oneUnit{unit[0][lane], unit[1][lane], unit[2][lane]};
            // A lane that was not asked for counts as a miss, so the quad must leave its bit clear
            // even where the ray would have hit.
            const bool one =
                (asked >> lane & 1) != 0 &&
                shape.Raycast(rays[lane], oneUnit, limit[lane], oneDistance, oneNormal);
            ASSERT_EQ((met >> lane & 1) != 0, one) << trial << " lane " << lane;
            if (one) {
                // Exact equality, here and for the normal. Lanes that missed are not read, so what
                // they hold does not matter.
                ASSERT_EQ(found.distance[lane], oneDistance) << trial;
                const Vector3 normal{found.normal[0][lane], found.normal[1][lane],
                                     found.normal[2][lane]};
                ASSERT_EQ(normal, oneNormal) << trial;
                ++hits;
            }
        }
    }
    // Out of at most 16000 lanes, enough must hit for the comparison of distances and normals to
    // mean something.
    EXPECT_GT(hits, 2000);
}

// Bounds are lined up with the world axes, so turning a shape changes them even though its size
// stays the same.
TEST(PlacedShape, BoundsHoldTheTurnedShape) {
    const PlacedShape box(BoxShape{{}, {2, 2, 2}}, At({0, 0, 0}, {0, 45, 0}));
    // Turned about y, the box reaches out to its corners on x, about 1.414, while its height stays
    // at 1.
    EXPECT_NEAR(box.Bounds().max.x, kRoot2, 1e-5f);
    EXPECT_NEAR(box.Bounds().max.y, 1.0f, 1e-5f);
    // Lies along x until the turn of 90 degrees about z stands it up. Half its height, 1.5, then
    // goes to y, and its radius of 0.5 remains on x.
    const PlacedShape capsule(CapsuleShape{{}, 0.5f, 3, 0}, At({0, 0, 0}, {0, 0, 90}));
    EXPECT_NEAR(capsule.Bounds().max.y, 1.5f, 1e-5f);
    EXPECT_NEAR(capsule.Bounds().max.x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
