/*
 * Places walls around a body, asks for it to be turned so that it falls clear of them, and
 * compares the direction it would now fall with the expected one. Each case is a small room; the
 * fixture gives it a fresh world, and the test builds the walls, steps once and then turns the
 * body. The rooms go from no walls to walls on all four sides, where no fall within reach is free.
 */
#include "game/common/fall_clear.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vector3;

// The size holds full edge lengths: a centre at z = -1.2 with depth 0.4 spans z from -1.4 to -1.0.
struct Wall {
    Vector3 center;
    Vector3 size;
};

// A body standing at the origin facing +z (so it topples towards -z), among
// walls on the wall layer; the reach is 2.
struct FallCase {
    std::string name;
    std::vector<Wall> walls;
    Vector3 fall;
};

void PrintTo(const FallCase& c, std::ostream* out) {
    *out << c.name;
}

class FallClearTest : public engine::test::WorldFixture,
                      public ::testing::WithParamInterface<FallCase> {
protected:
    FallClearTest() { engine::RegisterPhysicsTypes(); }
};

TEST_P(FallClearTest, TheBodyTurnsToTheNearestFreeFall) {
    const FallCase& c = GetParam();
    for (const Wall& wall : c.walls) {
        engine::SceneObject* object = engine::SceneObject::Create("Wall");
        // The layer of the walls; it has to agree with the one the turning code looks for, or the
        // room would count as empty.
        object->SetLayer(14);
        object->transform()->SetPosition(wall.center);
        object->AddComponent<engine::BoxCollider>()->size = wall.size;
    }
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    StepFrames(1);

    TurnToFallClear(*body->transform(), 2.0f);
    // The body topples backwards, so its fall is the opposite of its forward direction.
    const Vector3 fall = -body->transform()->forward();
    EXPECT_LT(Vector3::Distance(fall, c.fall), 1e-4f)
        << "fell towards " << fall.x << ", " << fall.z;
    EXPECT_LT(body->transform()->up().y, 1.0f + 1e-4f);
    EXPECT_GT(body->transform()->up().y, 1.0f - 1e-4f) << "turned about the vertical only";
}

// One over the square root of two, so a diagonal has length 1 like the other directions.
constexpr float kDiagonal = 0.70710678f;

// The small wall behind is symmetric about x = 0, so both diagonals are equally free and expecting
// -x also fixes which side wins. The wide wall's near face is at z = -1.0, while a diagonal of
// reach 2 gets to z = -1.41, so only a sideways fall clears it. In the closed room the near faces
// lie 0.5 behind, 1.2 in front and 0.5 and 0.6 to the sides, so the front has most room.
INSTANTIATE_TEST_SUITE_P(Rooms, FallClearTest,
                         ::testing::Values(FallCase{"OpenFloorKeepsItsOwnFall", {}, {0, 0, -1}},
                                           FallCase{"AWallBehindTurnsItToTheFirstFreeDiagonal",
                                                    {{{0, 0.5f, -1.5f}, {0.5f, 1, 0.5f}}},
                                                    {-kDiagonal, 0, -kDiagonal}},
                                           FallCase{"ACornerBehindTurnsItToTheSide",
                                                    {{{0, 0.5f, -1.2f}, {6, 1, 0.4f}}},
                                                    {-1, 0, 0}},
                                           FallCase{"BoxedInItFallsWhereThereIsMostRoom",
                                                    {{{0, 0.5f, -0.7f}, {6, 1, 0.4f}},
                                                     {{0, 0.5f, 1.4f}, {6, 1, 0.4f}},
                                                     {{-0.7f, 0.5f, 0}, {0.4f, 1, 6}},
                                                     {{0.8f, 0.5f, 0}, {0.4f, 1, 6}}},
                                                    {0, 0, 1}}),
                         [](const ::testing::TestParamInfo<FallCase>& test) {
                             // This becomes part of the test's name, so case names may hold only
                             // letters, digits and underscores and must differ from each other.
                             return test.param.name;
                         });

}  // namespace
