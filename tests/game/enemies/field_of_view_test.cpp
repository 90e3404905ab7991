/*
 * Checks the guard's view cone: the outline its rays draw, the mesh made from it, and the search
 * that tells targets whether they are seen. Cones are configured while their object sleeps; waking
 * it runs the first target search, and a stepped frame then draws the outline. The expected
 * outlines come from trigonometry for simple walls, and from a plain second implementation that
 * casts ray by ray for a furnished room. viewPoints are in world space while the mesh is in the
 * cone's own space, so the two need different expected values. The remaining tests cover trigger
 * contacts, directions, the ranges scene files may use and the field defaults.
 */
#include "game/enemies/field_of_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"
#include "game/enemies/ihideable.h"
#include "game/enemies/view_cast_info.h"
#include "tests/game/enemies/cone_fixture.h"

namespace {

using engine::Vector3;
using Points = std::vector<Vector3>;

class FieldOfViewTest : public ConeFixture {
protected:
    // Fails with the first point that differs, so a wrong outline is readable.
    static void ExpectOutline(const Points& actual, const Points& expected) {
        // A fatal check, because the loop below indexes `actual` by the expected size and would
        // run past its end if it were shorter.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(Near(actual[i], expected[i]))
                << "point " << i << " is (" << actual[i].x << ", " << actual[i].y << ", "
                << actual[i].z << "), expected (" << expected[i].x << ", " << expected[i].y << ", "
                << expected[i].z << ")";
        }
    }
};

TEST_F(FieldOfViewTest, NothingInRangeGivesAFanOfArcPointsInTheConesOwnSpace) {
    const Vector3 at{2, 0, 3};
    FieldOfView* cone = Cone(at, 90.0f, [](FieldOfView& fov) {
        fov.viewRadius = 10.0f;
        fov.meshResolution = 1;
    });
    StepFrames(1);

    // 90 degrees at one ray per degree make 90 steps, and both ends are cast, hence 91 points.
    // With the cone turned to yaw 90 they run from 45 to 135 degrees in the world.
    ASSERT_EQ(cone->viewPoints.size(), 91u);
    for (int i = 0; i <= 90; ++i) {
        ASSERT_TRUE(Near(cone->viewPoints[i], Along(at, 45.0 + i, 10.0))) << "point " << i;
    }
    const engine::Mesh& mesh = *cone->viewMesh;
    EXPECT_EQ(mesh.name(), "View Mesh");
    // The 91 outline points plus the cone's own position, which is vertex 0 and the tip of every
    // triangle.
    ASSERT_EQ(mesh.vertexCount(), 92);
    EXPECT_EQ(mesh.vertices()[0], Vector3::Zero());
    EXPECT_TRUE(Near(mesh.vertices()[1], Along({}, -45.0, 10.0)));
    // Vertices lag the points by one, so vertex 46 is point 45, at -45 + 45 = 0 degrees: straight
    // ahead in the cone's space, whatever its yaw in the world.
    EXPECT_TRUE(Near(mesh.vertices()[46], Along({}, 0.0, 10.0)));
    EXPECT_TRUE(Near(mesh.vertices()[91], Along({}, 45.0, 10.0)));
    ASSERT_EQ(mesh.triangles().size(), 90u * 3u);
    for (int k = 0; k < 90; ++k) {
        // Triangle k joins the tip to two neighbouring outline vertices in rising order, which
        // fixes the side the fan faces.
        ASSERT_EQ(mesh.triangles()[3 * k], 0);
        ASSERT_EQ(mesh.triangles()[3 * k + 1], k + 1);
        ASSERT_EQ(mesh.triangles()[3 * k + 2], k + 2);
    }
    // One mesh serves both display and collision, so what is drawn and what characters touch have
    // the same shape.
    EXPECT_EQ(cone->viewMeshFilter->mesh(), cone->viewMesh);
    EXPECT_EQ(cone->meshcollider->sharedMesh(), cone->viewMesh);
}

// The fan's one normal is the one each vertex would get from its own faces:
// up or down for a level guard, tilted with a guard that leans.
TEST_F(FieldOfViewTest, EveryVertexTakesTheNormalOfTheFansFaces) {
    struct Case {
        const char* name;
        Vector3 at;
        engine::Quaternion rotation;
    };
    // The two cones stand 40 units apart with a view radius of 6, so neither sees the other's
    // wall.
    const Case cases[] = {{"level", {1, 0, 2}, engine::Quaternion::Euler(0, 30, 0)},
                          {"leaning", {41, 0, 2}, engine::Quaternion::Euler(20, 30, 10)}};
    std::vector<FieldOfView*> cones;
    for (const Case& c : cases) {
        cones.push_back(Cone(c.at, 0.0f, [](FieldOfView& fov) {
            fov.viewRadius = 6.0f;
            fov.meshResolution = 1;
        }));
        // Cone() takes a yaw only, so the full rotation is set afterwards, but before the frame
        // that draws the outline.
        cones.back()->transform()->SetRotation(c.rotation);
        // A wall 4 units ahead, inside the radius of 6, breaks up the plain arc, so the fan has
        // edge points and triangles of unequal size.
        Wall(c.at + Vector3{0, 0, 4}, {2, 1, 0.5f});
    }
    StepFrames(1);
    for (std::size_t i = 0; i < cones.size(); ++i) {
        const engine::Mesh& shown = *cones[i]->viewMesh;
        // Takes over the shown vertices and triangles and works the normals out from the faces, as
        // an independent answer to compare with.
        engine::Mesh own;
        own.SetVertices(shown.vertices());
        own.SetTriangles(shown.triangles());
        own.RecalculateNormals();
        ASSERT_EQ(shown.normals().size(), own.normals().size()) << cases[i].name;
        for (std::size_t k = 0; k < own.normals().size(); ++k) {
            ASSERT_TRUE(Near(shown.normals()[k], own.normals()[k]))
                << cases[i].name << " vertex " << k;
        }
    }
}

// A thin wall face at z = 3 from x = 0.03 on: of the rays at -2, -1, 0, 1 and 2
// degrees the last two strike it. Each middle ray of the bisection lands on
// the side it matches; the other side of that edge adds nothing. Between two
// hits at different distances an edge is searched too unless the threshold
// says the difference is small.
struct WallCase {
    std::string name;
    int iterations;
    float threshold;
    // Angles in degrees of the points expected at the full radius of 10; `wallYaws` holds those
    // expected on the wall face. The outline lists the first group before the second, as the wall
    // lies on the right.
    std::vector<double> arcYaws;
    std::vector<double> wallYaws;
};

class WallAcrossTheCone : public FieldOfViewTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallAcrossTheCone, AddsTheBisectedEdgePointsOnTheSideTheyMatch) {
    const WallCase& c = GetParam();
    // The box starts at x = 5.015 - 4.985 = 0.03 and its face is at z = 3, so its edge is seen at
    // atan(0.03 / 3) = 0.57 degrees. A ray at 0.5 degrees passes it and one at 0.75 strikes it.
    Wall({5.015f, 0, 3.05f}, {9.97f, 2, 0.1f});
    FieldOfView* cone = Cone({}, 0.0f, [&](FieldOfView& fov) {
        fov.viewRadius = 10.0f;
        fov.viewAngle = 4.0f;
        fov.meshResolution = 1;
        fov.edgeResolveIterations = c.iterations;
        fov.edgeDstThreshold = c.threshold;
    });
    StepFrames(1);

    Points expected;
    for (const double yaw : c.arcYaws) {
        expected.push_back(Along({}, yaw, 10.0));
    }
    for (const double yaw : c.wallYaws) {
        // A ray at `yaw` meets the plane z = 3 at x = 3 * tan(yaw); 1 degree gives 0.052.
        expected.push_back(
            {static_cast<float>(3.0 * std::tan(yaw * 3.14159265358979 / 180.0)), 0.0f, 3.0f});
    }
    ExpectOutline(cone->viewPoints, expected);
}

// With two iterations the edge between 0 and 1 tries 0.5, a miss like the ray at 0, then 0.75, a
// hit: both points are added. Between 1 and 2 all rays hit, but 1.5 and then 1.25 differ in
// distance from the ray at 1, so both move the far end and only the last, 1.25, is kept. A
// threshold of 1 drops that second search, since the distances differ by about 0.001.
INSTANTIATE_TEST_SUITE_P(
    Edges, WallAcrossTheCone,
    ::testing::Values(WallCase{"NoIterations", 0, 0.0f, {-2, -1, 0}, {1, 2}},
                      WallCase{"NegativeIterationsAreNone", -3, 0.0f, {-2, -1, 0}, {1, 2}},
                      WallCase{"OneIteration", 1, 0.0f, {-2, -1, 0, 0.5}, {1, 1.5, 2}},
                      WallCase{"TwoIterations", 2, 0.0f, {-2, -1, 0, 0.5}, {0.75, 1, 1.25, 2}},
                      WallCase{"HitsWithinTheThreshold", 1, 1.0f, {-2, -1, 0, 0.5}, {1, 2}}),
    [](const auto& param) { return param.param.name; });

// Rays at -1.5, -0.5, 0.5 and 1.5 degrees against a wall face at z = 0; the
// middle ray of the first edge runs straight along +z and strikes the wall
// at `guard.x`. At the world origin that end point reads as "none".
struct OriginCase {
    std::string name;
    float guardX;
    bool keepsTheMiddlePoint;
};

class EdgePointAtTheOrigin : public FieldOfViewTest,
                             public ::testing::WithParamInterface<OriginCase> {};

TEST_P(EdgePointAtTheOrigin, IsDroppedThereAndKeptElsewhere) {
    const OriginCase& c = GetParam();
    const Vector3 guard{c.guardX, 0, -3};
    // The box begins 0.01 to the left of the guard's line. The ray at -0.5 degrees would cross the
    // wall's plane at -0.026 and misses, while the one straight ahead strikes.
    Wall({c.guardX + 4.995f, 0, 0.5f}, {10.01f, 2, 1});
    FieldOfView* cone = Cone(guard, 0.0f, [](FieldOfView& fov) {
        fov.viewRadius = 10.0f;
        fov.viewAngle = 3.0f;
        fov.meshResolution = 1;
    });
    StepFrames(1);

    // The wall face is 3 units in front of the guard, so the sideways offset is 3 * tan(yaw),
    // added to the guard's own x.
    const auto onWall = [&](double yaw) {
        return Vector3{
            c.guardX + static_cast<float>(3.0 * std::tan(yaw * 3.14159265358979 / 180.0)), 0.0f,
            0.0f};
    };
    Points expected{Along(guard, -1.5, 10.0), Along(guard, -0.5, 10.0)};
    if (c.keepsTheMiddlePoint) {
        expected.push_back(onWall(0.0));
    }
    // The point at 1.0 comes from the search between the hits at 0.5 and 1.5 degrees. It appears
    // in both cases, so only the middle point of the first edge tells them apart.
    expected.insert(expected.end(), {onWall(0.5), onWall(1.0), onWall(1.5)});
    ExpectOutline(cone->viewPoints, expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgePointAtTheOrigin,
                         ::testing::Values(OriginCase{"AtTheOrigin", 0.0f, false},
                                           OriginCase{"BesideIt", 1.0f, true}),
                         [](const auto& param) { return param.param.name; });

TEST_F(FieldOfViewTest, PeripheralVisionClosesTheCircleBehindWithRadialSteps) {
    FieldOfView* cone = Cone({}, 0.0f, [](FieldOfView& fov) {
        fov.viewRadius = 10.0f;
        fov.meshResolution = 1;
        fov.hasPeripheralVision = true;
        fov.viewRadiusPeripheralVision = 5.0f;
        fov.meshResolutionPeripheralVision = 4;
    });
    StepFrames(1);

    Points expected;
    for (int i = 0; i <= 90; ++i) {
        expected.push_back(Along({}, -45.0 + i, 10.0));
    }
    // The remaining 270 degrees split into 4 steps of 67.5, from 45 round to 315, which is the
    // left edge again. The first of these points has the same direction as the last main one but
    // half its distance, which forms the radial step.
    for (int k = 0; k <= 4; ++k) {
        expected.push_back(Along({}, 45.0 + 67.5 * k, 5.0));
    }
    ExpectOutline(cone->viewPoints, expected);
    // One triangle fewer than points: the fan stays open at the left edge.
    EXPECT_EQ(cone->viewMesh->triangles().size(), 95u * 3u);
}

TEST_F(FieldOfViewTest, AFullCircleSkipsThePeripheralPassAndEndsWhereItStarts) {
    FieldOfView* cone = Cone({}, 0.0f, [](FieldOfView& fov) {
        fov.viewRadius = 10.0f;
        fov.viewAngle = 360.0f;
        fov.meshResolution = 1;
        fov.hasPeripheralVision = true;
    });
    StepFrames(1);

    // 360 steps give 361 rays, from -180 to 180 degrees. Nothing is left for the peripheral pass,
    // although it is switched on, so the count shows that no ray was added.
    ASSERT_EQ(cone->viewPoints.size(), 361u);
    EXPECT_TRUE(Near(cone->viewPoints.front(), Along({}, 180.0, 10.0)));
    EXPECT_TRUE(Near(cone->viewPoints.back(), cone->viewPoints.front()));
}

// The main pass casts viewAngle * meshResolution steps, rounded half to even;
// a count below one is taken as one, as is a peripheral resolution of 0.
struct StepCase {
    std::string name;
    float viewAngle;
    int meshResolution;
    int peripheralResolution;  // negative: no peripheral vision
    std::size_t points;
};

class RayCount : public FieldOfViewTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RayCount, FollowsTheRoundedStepCount) {
    const StepCase& c = GetParam();
    FieldOfView* cone = Cone({}, 0.0f, [&](FieldOfView& fov) {
        fov.viewAngle = c.viewAngle;
        fov.meshResolution = c.meshResolution;
        // A negative resolution only switches the second pass off; a resolution of 0 leaves it on,
        // which is how the last case reaches its single step.
        fov.hasPeripheralVision = c.peripheralResolution >= 0;
        fov.meshResolutionPeripheralVision = c.peripheralResolution;
    });
    StepFrames(1);
    EXPECT_EQ(cone->viewPoints.size(), c.points);
}

// The points are the steps plus one: 90 * 10 gives 901, 2.5 rounds to 2 and gives 3, 3.5 rounds to
// 4 and gives 5. 0.04 * 10 = 0.4 rounds to 0, is raised to 1 and gives 2. An angle of -5 draws
// nothing at all. The last case is 91 main points plus 2 for the one peripheral step.
INSTANTIATE_TEST_SUITE_P(Steps, RayCount,
                         ::testing::Values(StepCase{"Defaults", 90.0f, 10, -1, 901},
                                           StepCase{"HalfRoundsDownToEven", 2.5f, 1, -1, 3},
                                           StepCase{"HalfRoundsUpToEven", 3.5f, 1, -1, 5},
                                           StepCase{"BelowOneStepCastsOne", 0.04f, 10, -1, 2},
                                           StepCase{"ANegativeAngleCastsNothing", -5.0f, 1, -1, 0},
                                           StepCase{"NoPeripheralStepsCastOne", 90.0f, 1, 0, 93}),
                         [](const auto& param) { return param.param.name; });

TEST_F(FieldOfViewTest, WithVisualisationOffNothingIsShownAndTheColliderKeepsTheLastCone) {
    FieldOfView* cone = Cone({}, 0.0f, [](FieldOfView& fov) { fov.meshResolution = 1; });
    StepFrames(1);
    // A copy, because the cone goes on using its own list in later frames.
    const Points shown = cone->viewPoints;
    const auto cooked = cone->meshcollider->LocalShape();

    cone->visualizeFieldOfView = false;
    // A wall in front would change the outline if rays were still cast, so an unchanged outline
    // and collider show that both stand still. The same wall makes them differ once visualisation
    // is back on.
    Wall({0, 0, 3}, {4, 2, 1});
    StepFrames(2);
    EXPECT_EQ(cone->viewMeshFilter->mesh(), nullptr);
    EXPECT_EQ(cone->viewPoints, shown);
    EXPECT_EQ(cone->meshcollider->LocalShape(), cooked);

    cone->visualizeFieldOfView = true;
    StepFrames(1);
    EXPECT_EQ(cone->viewMeshFilter->mesh(), cone->viewMesh);
    EXPECT_NE(cone->viewPoints, shown);
    EXPECT_NE(cone->meshcollider->LocalShape(), cooked);
}

// The outline cast one ray at a time, each ray with its own query, as the
// rules read; the cone casts a pass's rays in one batch and must agree.
class OneRayAtATime {
public:
    explicit OneRayAtATime(const FieldOfView& fov) : fov_(fov) {}

    Points Outline() {
        // With auto sync off the queries use the poses physics already holds, and nothing moves
        // while the outline is built. The switch is global, so it has to be turned on again before
        // returning.
        engine::Physics::SetAutoSyncTransforms(false);
        const float yaw = fov_.transform()->eulerAngles().y;
        const int steps = static_cast<int>(
            std::nearbyint(fov_.viewAngle * static_cast<float>(fov_.meshResolution)));
        // Includes both ends, so `steps` steps cast steps + 1 rays. The division below needs at
        // least one step; the rooms keep the defaults of 90 degrees and 10 rays per degree, which
        // give 900.
        for (int i = 0; i <= steps; ++i) {
            Add(Cast(yaw + fov_.viewAngle * -0.5f +
                         (fov_.viewAngle / static_cast<float>(steps)) * static_cast<float>(i),
                     fov_.viewRadius),
                i, fov_.viewRadius);
        }
        if (fov_.hasPeripheralVision && fov_.viewAngle < 360.0f) {
            const int n = fov_.meshResolutionPeripheralVision;
            for (int i = 0; i <= n; ++i) {
                // Starts at the right edge of the main pass and goes on to the left one. The
                // results are compared with ==, so keep the grouping of the arithmetic: another
                // order can round an angle differently.
                Add(Cast(yaw + fov_.viewAngle * 0.5f +
                             ((360.0f - fov_.viewAngle) * static_cast<float>(i)) /
                                 static_cast<float>(n),
                         fov_.viewRadiusPeripheralVision),
                    i, fov_.viewRadiusPeripheralVision);
            }
        }
        engine::Physics::SetAutoSyncTransforms(true);
        return points_;
    }

private:
    ViewCastInfo Cast(float angle, float radius) const {
        const Vector3 origin = fov_.transform()->position();
        const Vector3 dir = fov_.DirFromAngle(angle, true);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(origin, dir, hit, radius, fov_.obstacleMask)) {
            return {true, hit.point, hit.distance, angle};
        }
        // A miss counts as a point at the full radius with the radius as its distance, so two
        // misses of one pass are equally far.
        return {false, origin + dir * radius, radius, angle};
    }

    void Add(const ViewCastInfo& cast, int index, float radius) {
        const bool apart = std::fabs(old_.distance - cast.distance) > fov_.edgeDstThreshold;
        // An edge lies between neighbours when just one of them hit, or when both hit at distances
        // further apart than the threshold. Index 0 has no neighbour in its own pass, so the last
        // ray of the main pass is not compared with the first peripheral one.
        if (index > 0 && (old_.hit != cast.hit || (old_.hit && cast.hit && apart))) {
            float minAngle = old_.angle;
            float maxAngle = cast.angle;
            Vector3 minPoint;
            Vector3 maxPoint;
            // Each turn halves the gap between the two angles. With zero or a negative count the
            // loop does not run and no edge point is added.
            for (int k = 0; k < fov_.edgeResolveIterations; ++k) {
                const float angle = (minAngle + maxAngle) * 0.5f;
                const ViewCastInfo middle = Cast(angle, radius);
                // The middle ray is compared with the original left ray, not with the last one
                // accepted, so small differences cannot add up unnoticed over the turns.
                if (middle.hit == old_.hit &&
                    !(std::fabs(old_.distance - middle.distance) > fov_.edgeDstThreshold)) {
                    minAngle = angle;
                    minPoint = middle.point;
                } else {
                    maxAngle = angle;
                    maxPoint = middle.point;
                }
            }
            // The left point goes in before the right one, which keeps the outline in order of
            // angle. A zero vector means that side was not set, so a real point at the world
            // origin is dropped as well.
            for (const Vector3& point : {minPoint, maxPoint}) {
                if (point != Vector3::Zero()) {
                    points_.push_back(point);
                }
            }
        }
        points_.push_back(cast.point);
        // Stored after the search, which still needs the previous ray.
        old_ = cast;
    }

    const FieldOfView& fov_;
    // The previous ray of the outline, carried from one Add to the next; one object therefore
    // serves for a single Outline() call.
    ViewCastInfo old_;
    Points points_;
};

struct RoomCase {
    std::string name;
    float yaw;
    int iterations;
    float threshold;
    bool peripheral;
};

class InARoom : public FieldOfViewTest, public ::testing::WithParamInterface<RoomCase> {
protected:
    // Walls with a doorway and a gap at a corner, a turned pillar and a round
    // one, all at the guard's height.
    void BuildRoom() {
        // This wall ends at x = -1 and the next begins at 1.5, leaving a doorway 2.5 wide. The
        // second ends at 10.5, short of the right-hand wall's face at 11.75, which leaves the gap
        // at the corner. The long wall at z = 16 is what rays through the openings strike.
        Wall({-6, 1, 8}, {10, 2, 0.5f});
        Wall({6, 1, 8}, {9, 2, 0.5f});
        Wall({0, 1, 16}, {30, 2, 0.5f});
        Wall({-12, 1, 0}, {0.5f, 2, 30});
        Wall({12, 1, -2}, {0.5f, 2, 22});
        Wall({2, 1, 1}, {1.2f, 2, 1.2f}, 20.0f);
        engine::SceneObject* round = engine::SceneObject::Create("Round Pillar");
        round->SetLayer(kWallLayer);
        round->transform()->SetPosition({-3, 1, 3});
        round->AddComponent<engine::CapsuleCollider>()->radius = 0.6f;
    }
};

TEST_P(InARoom, TheBatchedOutlineEqualsTheOneRayAtATimeOutlinePointForPoint) {
    const RoomCase& c = GetParam();
    BuildRoom();
    FieldOfView* cone = Cone({0.3f, 1, -6.2f}, c.yaw, [&](FieldOfView& fov) {
        fov.edgeResolveIterations = c.iterations;
        fov.edgeDstThreshold = c.threshold;
        fov.hasPeripheralVision = c.peripheral;
    });
    StepFrames(1);

    const Points expected = OneRayAtATime(*cone).Outline();
    // One pass of 900 steps has 901 points without any edges, so in the rooms with a single pass a
    // larger number shows that edge searches took place.
    EXPECT_GT(expected.size(), 901u);
    EXPECT_EQ(cone->viewPoints, expected);
}

// Four iterations narrow the 0.1 degrees between neighbouring rays to 0.1 / 16, about 0.006. The
// uneven yaws keep the rays from lining up with the walls.
INSTANTIATE_TEST_SUITE_P(
    Rooms, InARoom,
    ::testing::Values(RoomCase{"Defaults", 0.0f, 1, 0.0f, false},
                      RoomCase{"TurnedWithPeripheralVision", 37.3f, 1, 0.0f, true},
                      RoomCase{"DeepEdgesAndAThreshold", 301.7f, 4, 0.5f, false}),
    [](const auto& param) { return param.param.name; });

// Counts what the cone's target search tells it.
class SeenRecorder : public engine::Behaviour, public IHideable {
public:
    // Both counters rise with every report and not only on a change, so a target in view for three
    // searches has `entered` at 3.
    int entered = 0;
    int left = 0;

    void OnFOVEnter() override { ++entered; }
    void OnFOVLeave() override { ++left; }
};

class TargetSearch : public FieldOfViewTest {
protected:
    SeenRecorder* Target(const std::string& name, Vector3 at) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(kCharacterLayer);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        return object->AddComponent<SeenRecorder>();
    }

    FieldOfView* Guard(bool peripheral) {
        // Waking the cone runs a search at once, so targets have to exist before this is called if
        // they are to count in the first one.
        return Cone({}, 0.0f, [&](FieldOfView& fov) {
            fov.viewRadius = 10.0f;
            fov.meshResolution = 1;
            fov.targetMask = 1 << kCharacterLayer;
            fov.hasPeripheralVision = peripheral;
            fov.viewRadiusPeripheralVision = 5.0f;
        });
    }
};

struct Seen {
    int entered;
    int left;
    bool operator==(const Seen&) const = default;
};

Seen Calls(const SeenRecorder& target) {
    return {target.entered, target.left};
}

TEST_F(TargetSearch, EveryTargetInRangeIsToldEachSearchWhetherItIsSeen) {
    // The wall covers x from 0.5 to 1.5 at z = 3. The line to the hidden target at (2, 6) passes
    // through x = 1 there and is blocked, while the seen one stands straight ahead, clear of it.
    Wall({1, 0, 3}, {1, 2, 0.4f});
    SeenRecorder* seen = Target("Seen", {0, 0, 5});
    SeenRecorder* hidden = Target("Hidden", {2, 0, 6});
    SeenRecorder* beside = Target("Beside", {6, 0, -1});
    SeenRecorder* behind = Target("Behind", {0, 0, -3});
    SeenRecorder* far = Target("Far", {0, 0, 12});
    Guard(false);

    // The first search runs as the cone wakes.
    EXPECT_EQ(Calls(*seen), (Seen{1, 0}));
    EXPECT_EQ(Calls(*hidden), (Seen{0, 1}));
    EXPECT_EQ(Calls(*beside), (Seen{0, 1}));
    EXPECT_EQ(Calls(*behind), (Seen{0, 1}));
    // The far target's nearest point is 11.7 units away, beyond the view radius of 10, so it is
    // not even told that it is unseen.
    EXPECT_EQ(Calls(*far), (Seen{0, 0}));

    StepSeconds(1.0f);
    // One search on waking and five more in a second at the default period of 0.2 s make six.
    EXPECT_EQ(Calls(*seen), (Seen{6, 0}));
    EXPECT_EQ(Calls(*hidden), (Seen{0, 6}));
    EXPECT_EQ(Calls(*beside), (Seen{0, 6}));
    EXPECT_EQ(Calls(*behind), (Seen{0, 6}));
    EXPECT_EQ(Calls(*far), (Seen{0, 0}));
}

TEST_F(TargetSearch, PeripheralVisionSeesBehindWithinItsShorterRadius) {
    SeenRecorder* behind = Target("Behind", {0, 0, -3});
    SeenRecorder* beside = Target("Beside", {6, 0, -1});
    Guard(true);
    EXPECT_EQ(Calls(*behind), (Seen{1, 0}));
    // At 6.08 units this target is beyond the peripheral radius of 5 but within the view radius of
    // 10, so it is still told that it is not seen.
    EXPECT_EQ(Calls(*beside), (Seen{0, 1}));
}

TEST_F(TargetSearch, ThePeriodIsReadWhenTheConeIsEnabled) {
    SeenRecorder* seen = Target("Seen", {0, 0, 5});
    FieldOfView* cone = Guard(false);
    // Set after the cone woke, so the running search keeps its period of 0.2 s and still makes 1 +
    // 5 calls in the first second.
    cone->delayBetweenFOVUpdates = 0.5f;
    StepSeconds(1.0f);
    EXPECT_EQ(seen->entered, 6);

    cone->sceneObject()->SetActive(false);
    StepSeconds(1.0f);
    EXPECT_EQ(seen->entered, 6);
    cone->sceneObject()->SetActive(true);
    StepSeconds(1.0f);
    // Enabling again searches at once and then at 0.5 and 1.0 s, so the new period adds three
    // calls.
    EXPECT_EQ(seen->entered, 6 + 3);
}

TEST_F(FieldOfViewTest, ACharacterWalkingIntoTheConeReachesOnlyTheConesObject) {
    struct Recorder : engine::Behaviour {
        std::vector<std::string> entered;
        void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.name()); }
    };
    engine::SceneObject* guard = engine::SceneObject::Create("Guard");
    auto* guardCalls = guard->AddComponent<Recorder>();
    FieldOfView* cone = Cone({}, 0.0f, [](FieldOfView& fov) { fov.viewRadius = 10.0f; });
    cone->transform()->SetParent(guard->transform());
    auto* coneCalls = cone->sceneObject()->AddComponent<Recorder>();
    engine::SceneObject* floor = Wall({0, -0.5f, 0}, {40, 1, 40});
    // Moved off the wall layer, so the cone's rays ignore the floor while the pointer's ray below
    // can strike it.
    floor->SetLayer(10);

    engine::SceneObject* walker = engine::SceneObject::Create("Walker");
    walker->SetLayer(kCharacterLayer);
    walker->transform()->SetPosition({0, 0, -5});
    walker->AddComponent<engine::CapsuleCollider>()->center = {0, 1, 0};
    StepFrames(2);
    // Forgets whatever entered while the scene was being set up, so the list afterwards holds the
    // walker's entry alone.
    coneCalls->entered.clear();

    // Jumps from 5 units behind the cone to 5 in front, well within its radius of 10.
    walker->transform()->SetPosition({0, 0, 5});
    StepFrames(1);
    EXPECT_EQ(coneCalls->entered, std::vector<std::string>{"Walker"});
    EXPECT_TRUE(guardCalls->entered.empty());
    // Route drawing casts at the floor and character layers; the cone, on
    // neither, never takes the pointer's ray.
    engine::RaycastHit hit;
    // The ray goes down through the cone at z = 3, two units short of the walker, so of the two
    // layers asked for only the floor is in its way.
    ASSERT_TRUE(engine::Physics::Raycast({0, 5, 3}, {0, -1, 0}, hit, 10.0f, (1 << 10) | (1 << 11)));
    EXPECT_EQ(hit.transform(), floor->transform());
}

TEST_F(FieldOfViewTest, DirFromAngleAddsTheOwnersYawToALocalAngle) {
    FieldOfView* cone = Cone({}, 90.0f);
    EXPECT_TRUE(Near(cone->DirFromAngle(0.0f, true), {0, 0, 1}, 1e-6f));
    // A local angle is turned by the owner's yaw of 90, so 0 points along +x and 90 becomes 180,
    // which is -z.
    EXPECT_TRUE(Near(cone->DirFromAngle(0.0f, false), {1, 0, 0}, 1e-6f));
    EXPECT_TRUE(Near(cone->DirFromAngle(90.0f, false), {0, 0, -1}, 1e-6f));
}

// Scene files may give the meanings the cone has for values below zero (no
// edge search, a skipped pass); magnitudes no designer means stay refused.
struct RangeCase {
    std::string field;
    // JSON text pasted unquoted into the scene, so it has to read as a number there.
    std::string value;
    bool loads;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.field << " " << c.value;
}

class ConeFieldRange : public FieldOfViewTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ConeFieldRange, LoadsWhatTheConeGivesAMeaningTo) {
    const RangeCase& c = GetParam();
    engine::MemoryAssetSource assets;
    assets.Set("scenes/cone.json", R"({ "format": 1, "objects": [ { "id": "cone", "components": [
        { "type": "FieldOfView", ")" + c.field +
                                       "\": " + c.value + " } ] } ] }");
    EXPECT_EQ(engine::SceneLoader(assets).Load("scenes/cone.json").has_value(), c.loads);
    bool named = false;
    for (const engine::LogEntry& entry : log.Entries()) {
        // Looks for an error that quotes the field's name. A refused file must have one and an
        // accepted file must not, so a refusal for some other reason also fails the test.
        named = named || (entry.level == engine::LogLevel::Error &&
                          entry.message.find("field \"" + c.field + "\"") != std::string::npos);
    }
    EXPECT_EQ(named, !c.loads) << "the error names the field";
}

INSTANTIATE_TEST_SUITE_P(Fields, ConeFieldRange,
                         ::testing::Values(RangeCase{"edgeResolveIterations", "-1", true},
                                           RangeCase{"edgeResolveIterations", "-33", false},
                                           RangeCase{"edgeResolveIterations", "33", false},
                                           RangeCase{"meshResolution", "-5", true},
                                           RangeCase{"meshResolution", "101", false},
                                           RangeCase{"meshResolutionPeripheralVision", "-1", true},
                                           RangeCase{"meshResolutionPeripheralVision", "-3601",
                                                     false}),
                         [](const ::testing::TestParamInfo<RangeCase>& test) {
                             std::string value = test.param.value;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must differ. Spelling out the sign turns -33 into
                             // Minus33 and keeps it apart from 33.
                             if (value[0] == '-') {
                                 value = "Minus" + value.substr(1);
                             }
                             return test.param.field + "_" + value;
                         });

// The fields as the level editor shows them; scene files leave any of them
// out and get these defaults.
TEST_F(FieldOfViewTest, FieldsHaveTheirDefaultsHeadersAndTooltips) {
    // No frame is stepped here, so the cone can do without the display mesh it would need for
    // drawing.
    FieldOfView* cone = engine::SceneObject::Create("Cone")->AddComponent<FieldOfView>();
    EXPECT_EQ(cone->viewRadius, 50.0f);
    EXPECT_EQ(cone->viewAngle, 90.0f);
    EXPECT_FALSE(cone->hasPeripheralVision);
    EXPECT_EQ(cone->viewRadiusPeripheralVision, 10.0f);
    EXPECT_EQ(cone->edgeResolveIterations, 1);
    EXPECT_EQ(cone->edgeDstThreshold, 0.0f);
    EXPECT_EQ(cone->delayBetweenFOVUpdates, 0.2f);
    EXPECT_EQ(cone->targetMask, 0);
    EXPECT_EQ(cone->obstacleMask, 0);
    EXPECT_TRUE(cone->visualizeFieldOfView);
    EXPECT_EQ(cone->meshResolution, 10);
    EXPECT_EQ(cone->meshResolutionPeripheralVision, 10);

    const auto editor = [&](const char* field) {
        const auto slot = engine::ComponentType::Of<FieldOfView>().FindField(*cone, field);
        EXPECT_NE(slot.field, nullptr) << field;
        // An unknown field is reported by the check above and then yields empty hints, so the
        // remaining fields are still compared instead of a null pointer being read.
        return slot.field ? slot.field->editor : engine::FieldEditorHints{};
    };
    EXPECT_EQ(editor("viewRadius").header, "Field of View Settings");
    EXPECT_EQ(editor("viewAngle").range, (engine::FieldRange{0.0f, 360.0f}));
    EXPECT_EQ(editor("hasPeripheralVision").header, "Peripheral Vision Settings");
    EXPECT_EQ(editor("edgeResolveIterations").header, "Edge Resolving Settings");
    EXPECT_EQ(editor("delayBetweenFOVUpdates").range, (engine::FieldRange{0.0f, 1.0f}));
    EXPECT_EQ(editor("targetMask").header, "Layermask Settings");
    EXPECT_EQ(editor("obstacleMask").tooltip, "Objects that block the field of view");
    EXPECT_EQ(editor("visualizeFieldOfView").header, "Visualization Settings");
    EXPECT_EQ(editor("edgeDstThreshold").tooltip, "");
}

}  // namespace
