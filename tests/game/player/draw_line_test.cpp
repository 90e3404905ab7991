/*
 * Plays pointer input over a level with several characters and checks the route that a drag
 * collects. A press on a character starts a path at that character's origin, moves add floor
 * points that are far enough away and not behind a wall, and the release hands the path to the
 * character with a raised copy for its line. The tests read the path, the raised path and the
 * trail side by side, as they must stay in step. Other tests cover the ways a drag can come to
 * nothing: a missed press, no camera, or drawing switched off.
 */
#include "game/player/draw_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/common/scene_constants.h"
#include "tests/game/player/route_fixture.h"

namespace {

using engine::Vector3;

// Points pass through screen coordinates and a ray cast on their way into the path, so they come
// back with small rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void ExpectRoute(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // Stops here when the sizes differ, so the loop below can't index past the end of the shorter
    // route.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(actual[i], expected[i]);
    }
}

class DrawLineTest : public RouteFixture {};

TEST_F(DrawLineTest, APressThatMissesEveryCharacterStartsNothing) {
    // Triggers are counted from the start of the level, so the test compares against the count
    // before the press.
    const int movesBefore = Count(*assassin, AnimatorParamater::Move);
    Press({1.5f, 0, -1});
    MoveTo({1.5f, 0, -3});
    Release({1.5f, 0, -3});

    EXPECT_FALSE(drawLine->isDrag);
    EXPECT_FALSE(drawLine->player);
    for (const Player* player : {assassin, thief, worker, disguised}) {
        EXPECT_TRUE(player->path.empty()) << player->name();
    }
    EXPECT_EQ(Count(*assassin, AnimatorParamater::Move), movesBefore);
}

TEST_F(DrawLineTest, WithoutAMainCameraItSaysSoOnceAndDrawsNothing) {
    // Taken while there is still a camera to project with; the taps below feed this screen point
    // directly.
    const engine::Vector2 onThief = ScreenOf(thief->transform()->position());
    engine::Object::Destroy(scene.Find("camera"));
    StepFrames(1);
    ASSERT_EQ(engine::Camera::main(), nullptr);
    log.Clear();

    for (int tap = 0; tap < 3; ++tap) {
        engine::Input::Feed(engine::PointerEvent::Down(onThief));
        StepFrames(1);
        engine::Input::Feed(engine::PointerEvent::Up(onThief));
        StepFrames(1);
    }

    // Three taps meet the missing camera, yet the error must appear once and not fill the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "DrawLine: the scene has no main camera to cast the pointer from, "
                             "so no route can be drawn"));
    EXPECT_FALSE(drawLine->isDrag);
    EXPECT_TRUE(thief->path.empty());
}

TEST_F(DrawLineTest, APressStartsAtTheCharactersOriginAndShowsTheTrail) {
    // The press lands about 0.14 from the thief's origin. The path must hold the origin itself,
    // and the floor point under the finger is too close to be added.
    Press(thief->transform()->position() + Vector3(0.1f, 0, 0.1f));

    EXPECT_TRUE(drawLine->isDrag);
    EXPECT_EQ(drawLine->player.Get(), thief);
    ExpectRoute(drawLine->path, {{-3, 0, 2}});
    ExpectRoute(drawLine->pathLine, {{-3, kLineHeight, 2}});
    EXPECT_TRUE(drawLine->trail->enabled());
    ExpectNear(drawLine->trail->GetPosition(0), {-3, kLineHeight, 2});
}

TEST_F(DrawLineTest, ThePressFrameAlsoTakesTheFloorPointUnderTheFinger) {
    // The finger lands on the character's collider, but the floor beneath it
    // lies farther than the spacing from the character's origin.
    drawLine->delta_distance = 0.2f;
    // The floor point is 0.3 from the origin, more than the spacing of 0.2, so a single press
    // yields two points.
    Press({0.3f, 0, 0});
    ExpectRoute(drawLine->path, {{0, 0, 0}, {0.3f, 0, 0}});
}

TEST_F(DrawLineTest, PointsAreSpacedByMoreThanTheDistanceFromTheLastAcceptedOne) {
    Press({0, 0, 0});
    MoveTo({0, 0, 1});
    // A resting finger keeps giving the same floor point, at distance 0 from the last one, and
    // must not pile up copies.
    for (int frame = 0; frame < 5; ++frame) {
        MoveTo({0, 0, 1});
    }
    // Distances count from the accepted point at z 1: 0.3 and 0.45 are too short, 0.7 is enough.
    // Measured from the previous finger position the last step would be just 0.25 and would be
    // lost.
    MoveTo({0, 0, 1.3f});
    MoveTo({0, 0, 1.45f});
    MoveTo({0, 0, 1.7f});

    ExpectRoute(drawLine->path, {{0, 0, 0}, {0, 0, 1}, {0, 0, 1.7f}});
    ExpectNear(drawLine->start, {0, 0, 1.7f});
    ExpectNear(drawLine->trail->transform()->position(), {0, kLineHeight, 1.7f});
}

TEST_F(DrawLineTest, AFloorPointExactlyTheSpacingAwayIsNotTaken) {
    Press({0, 0, 0});
    const Vector3 target(0, 0, 1.5f);
    const engine::Vector2 screen = ScreenOf(target);
    engine::RaycastHit floor;
    // Repeats the cast for the same screen point and uses the distance it gives as the spacing.
    // The nominal 1.5 might differ from it in the last bits, and then the test would miss the
    // exact boundary.
    ASSERT_TRUE(engine::Physics::Raycast(
        engine::Camera::main()->ScreenPointToRay(Vector3(screen.x, screen.y, 0)), floor, 1000.0f,
        SceneConstants::Layers::GroundMask));
    drawLine->delta_distance = Vector3::Distance(floor.point, drawLine->start);

    MoveTo(target);
    ExpectRoute(drawLine->path, {{0, 0, 0}});

    // The next smaller float is the least change that makes the same point lie farther away than
    // the spacing.
    drawLine->delta_distance = std::nextafter(drawLine->delta_distance, 0.0f);
    MoveTo(target);
    ExpectRoute(drawLine->path, {{0, 0, 0}, target});
}

TEST_F(DrawLineTest, DraggingOffTheFloorAddsNothingUntilTheFingerIsBack) {
    Press({0, 0, 0});
    MoveTo({2, 0, 0});
    // The finger leaves the floor here and for the next move. The path then goes straight from the
    // last floor point to the first one after the return.
    MoveTo({6, 0, 0});
    MoveTo({6.2f, 0, 2});
    MoveTo({2, 0, 3});

    ExpectRoute(drawLine->path, {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}});
    EXPECT_TRUE(drawLine->isDrag);
}

// A wall across x -1..1 at z 2 stands north of the assassin; a crate beside
// it is on the default layer and no wall.
TEST_F(DrawLineTest, ARouteWaitsAtAWallUntilTheFingerIsBackInClearReach) {
    const auto place = [](int layer, Vector3 center, Vector3 size) {
        engine::SceneObject* object = engine::SceneObject::Create("Obstacle");
        object->SetLayer(layer);
        object->transform()->SetPosition(center);
        object->AddComponent<engine::BoxCollider>()->size = size;
    };
    // With a depth of 0.4 the wall fills z 1.8 to 2.2.
    place(SceneConstants::Layers::Wall, {0, 0.5f, 2}, {2, 1, 0.4f});
    place(SceneConstants::Layers::Default, {3.5f, 0.5f, 4}, {1, 1, 0.4f});

    Press({0, 0, 0});
    MoveTo({0, 0, 1});
    MoveTo({0, 0, 3});     // through the wall
    // The three refused moves leave (0, 0, 1) as the last accepted point. From there the straight
    // line to this target meets the wall's near face at x of about 0.13, well inside its width.
    MoveTo({0.5f, 0, 4});  // still behind it, seen from the last point
    MoveTo({0, 0, 2});     // on the wall itself
    MoveTo({2, 0, 1.5f});  // back in clear reach, beside it
    MoveTo({2, 0, 3});     // past its end
    MoveTo({3.5f, 0, 5});  // through the crate, which is no wall

    ExpectRoute(drawLine->path, {{0, 0, 0}, {0, 0, 1}, {2, 0, 1.5f}, {2, 0, 3}, {3.5f, 0, 5}});
    // Refused points must be missing from both lists, or the drawn line would no longer match the
    // walked route.
    ASSERT_EQ(drawLine->pathLine.size(), drawLine->path.size());
    ExpectNear(drawLine->trail->transform()->position(), {3.5f, kLineHeight, 5});
}

// Each drag once began with a streak from where the last drag left the
// trail's object: the trail must start at the press point alone.
TEST_F(DrawLineTest, ANewDragsTrailStartsAtThePressWithNoStreakFromTheLastOne) {
    // This drag ends at (4, 0, 8), far from the thief, so a leftover trail point could not pass
    // for one at the new press.
    DrawRoute(*worker, {{3, 0, 5}, {4, 0, 8}});
    ASSERT_FALSE(drawLine->isDrag);

    Press(thief->transform()->position());
    StepFrames(3);

    ExpectNear(drawLine->trail->transform()->position(), {-3, kLineHeight, 2});
    ASSERT_GE(drawLine->trail->positionCount(), 1);
    for (int i = 0; i < drawLine->trail->positionCount(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 point = drawLine->trail->GetPosition(i);
        // Height is dropped from the comparison because the trail runs raised above the floor.
        EXPECT_LT(Vector3::Distance({point.x, 0, point.z}, {-3, 0, 2}), 1e-3f);
    }
}

TEST_F(DrawLineTest, TheReleaseHandsTheRouteAndItsRaisedTwinToThePressedCharacter) {
    DrawRoute(*worker, {{3, 0, 4}, {1, 0, 5}});

    EXPECT_FALSE(drawLine->isDrag);
    EXPECT_FALSE(drawLine->trail->enabled());
    // The worker's own position comes first, ahead of the two points that were dragged.
    ExpectRoute(worker->path, {{3, 0, 2}, {3, 0, 4}, {1, 0, 5}});
    ExpectRoute(worker->line->positions,
                {{3, kLineHeight, 2}, {3, kLineHeight, 4}, {1, kLineHeight, 5}});
    EXPECT_TRUE(worker->line->enabled());
    EXPECT_EQ(LastTrigger(*worker), AnimatorParamater::Move);
    EXPECT_TRUE(assassin->path.empty());
}

TEST_F(DrawLineTest, APressAndReleaseInOneFrameHandsOverTheCharactersOwnPosition) {
    engine::Input::Feed(engine::PointerEvent::Down(ScreenOf({-3, 0, 2})));
    // Both events wait in the input before a single step, so the route has to begin and be handed
    // over within one frame.
    engine::Input::Feed(engine::PointerEvent::Up(ScreenOf({-3, 0, 2})));
    StepFrames(1);

    ExpectRoute(thief->path, {{-3, 0, 2}});
    EXPECT_FALSE(drawLine->isDrag);
}

TEST_F(DrawLineTest, SwitchingDrawingOffEndsADragAndHandsNothingOver) {
    Press({0, 0, 0});
    MoveTo({0, 0, 2});
    drawLine->SetEnabled(false);

    EXPECT_FALSE(drawLine->isDrag);
    EXPECT_FALSE(drawLine->trail->enabled());

    // Drawing is back on before the release; a drag that had merely been paused would now deliver
    // its old points.
    drawLine->SetEnabled(true);
    Release({0, 0, 2});
    EXPECT_TRUE(assassin->path.empty()) << "a stale route never reaches the character";
}

TEST_F(DrawLineTest, WhileDrawingIsOffNoPressStartsARoute) {
    drawLine->SetEnabled(false);
    Press({0, 0, 0});
    EXPECT_FALSE(drawLine->isDrag);
}

}  // namespace
