/*
 * Follows a character through routes, halts and deaths on shipped characters. DrawRoute hands over
 * the points, the character reads its speed from the shared tuning record and walks a curve
 * through them, and the walk's completion hides the line and returns it to idle. Attack, Stop and
 * Die each cut a walk short, and the tests compare what each leaves behind in position, line and
 * animator triggers. Timing is worked out in frames from the route's length, so the steps depend
 * on the configured speed.
 */
#include "game/player/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "game/common/die_type.h"
#include "game/common/scene_constants.h"
#include "tests/game/player/route_fixture.h"

namespace {

using engine::Vector3;

// Compares each axis on its own, so a failure names the one that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PlayerTest : public RouteFixture {
protected:
    // Frames a walk of `length` units takes at the configured speed.
    int FramesToWalk(float length) const {
        // Three units at 4 units a second take 0.75 s, or 45 frames of 1/60 s. Rounding matters
        // because the float quotient may fall just under 45, and a plain cast would lose a frame.
        return static_cast<int>(std::lround(length / kSpeed / world.fixedDeltaTime()));
    }
};

TEST_F(PlayerTest, EachCharacterShowsOnlyTheModelOfItsKind) {
    struct Case {
        const Player* player;
        std::size_t model;
    };
    // The worker and the disguised character share model 2, so the four characters need only three
    // models.
    for (const Case& c : {Case{assassin, 0}, Case{thief, 1}, Case{worker, 2}, Case{disguised, 2}}) {
        SCOPED_TRACE(c.player->name());
        ASSERT_EQ(c.player->allanimator.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(c.player->allanimator[i]->sceneObject()->activeSelf(), i == c.model) << i;
        }
        // The animator in use must be that of the visible model, since triggers sent to a hidden
        // one would not show.
        EXPECT_EQ(c.player->animator.Get(), c.player->allanimator[c.model].Get());
        EXPECT_EQ(LastTrigger(*c.player), AnimatorParamater::Idle);
        EXPECT_FALSE(c.player->line->enabled());
    }
}

TEST_F(PlayerTest, WalksTheRouteAtTheConfiguredSpeedThenIdles) {
    DrawRoute(*assassin, {{0, 0, 3}});
    EXPECT_FLOAT_EQ(assassin->speed, kSpeed);

    // Three units at four units a second: three quarters of a second.
    StepFrames(FramesToWalk(3.0f) - 3);
    EXPECT_TRUE(assassin->line->enabled());
    EXPECT_EQ(LastTrigger(*assassin), AnimatorParamater::Move);
    EXPECT_LT(assassin->transform()->position().z, 3.0f);
    EXPECT_GT(assassin->transform()->position().z, 2.5f);
    ExpectNear(assassin->transform()->forward(), {0, 0, 1});

    // With the 42 frames already stepped this makes 46, one past the 45 the walk takes.
    StepFrames(4);
    ExpectNear(assassin->transform()->position(), assassin->path.back());
    EXPECT_FALSE(assassin->line->enabled());
    EXPECT_EQ(LastTrigger(*assassin), AnimatorParamater::Idle);
}

TEST_F(PlayerTest, EachRouteReadsTheSharedWalkingSpeedAnew) {
    ASSERT_TRUE(assassin->config);
    // Because the record is shared, the change of speed below holds for every character that has
    // it.
    ASSERT_EQ(assassin->config.Get(), thief->config.Get()) << "one record, handed to all";
    DrawRoute(*assassin, {{0, 0, 3}});
    EXPECT_FLOAT_EQ(assassin->speed, kSpeed);
    StepFrames(FramesToWalk(3.0f) + 1);

    // Changed between two routes: the speed is taken from the record when a route starts, so the
    // second walk must pick up the new value.
    assassin->config->speedplayer = 2.0f;
    DrawRoute(*assassin, {{0, 0, 5}});
    EXPECT_FLOAT_EQ(assassin->speed, 2.0f);
}

TEST_F(PlayerTest, WithoutATuningRecordARouteIsRefusedWithAnError) {
    // Clears only the thief's own reference; the shared record stays as it is for the others.
    thief->config = nullptr;
    const engine::Vector3 before = thief->transform()->position();
    DrawRoute(*thief, {{-3, 0, 5}});
    StepFrames(30);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Player 'Thief' has no tuning record to take its walking speed from"));
    EXPECT_EQ(thief->transform()->position(), before);
    EXPECT_FALSE(thief->line->enabled());
    // A refused route must not even start the walking animation.
    EXPECT_EQ(Count(*thief, AnimatorParamater::Move), 0);
}

TEST_F(PlayerTest, ShippedCharactersCarryTheirColliderOnTheCharacterLayerTaggedPlayer) {
    for (const Player* player : {assassin, thief, worker, disguised}) {
        SCOPED_TRACE(player->name());
        // The lines below go through this reference, so the test stops here if it is unset.
        ASSERT_TRUE(player->collider);
        EXPECT_EQ(player->collider->sceneObject(), player->sceneObject());
        EXPECT_EQ(player->collider->sceneObject()->layer(), SceneConstants::Layers::Player);
        EXPECT_TRUE(player->collider->CompareTag(SceneConstants::Tags::Player));
        EXPECT_TRUE(player->collider->enabled());
    }
}

// A corner in the route: a smooth curve swings out beyond it, where straight
// segments would stay on the inside, and the character faces along the way.
TEST_F(PlayerTest, WalksASmoothCurveThroughTheRouteLookingAhead) {
    DrawRoute(*assassin, {{2, 0, 0}, {2, 0, 2}});
    // The place where the character stands is put ahead of the two drawn points.
    ASSERT_EQ(assassin->path.size(), 3u);

    float leastZ = 0.0f;
    bool checkedHeading = false;
    // The straight legs add up to 4 units; time for 5 leaves room for the longer curve.
    for (int frame = 0; frame < FramesToWalk(5.0f); ++frame) {
        StepFrames(1);
        const Vector3 position = assassin->transform()->position();
        leastZ = std::min(leastZ, position.z);
        // Checked once, halfway along the first leg, before the corner turns the character away
        // from +x.
        if (!checkedHeading && position.x >= 1.0f) {
            checkedHeading = true;
            EXPECT_GT(assassin->transform()->forward().x, 0.9f) << "faces along the first leg";
        }
    }

    EXPECT_TRUE(checkedHeading);
    // The lowest z has to come from the curve's swing, as every route point has z of 0 or more;
    // the margin keeps rounding from passing the check.
    EXPECT_LT(leastZ, -0.05f) << "straight segments never leave z >= 0";
    ExpectNear(assassin->transform()->position(), {2, 0, 2});
    EXPECT_FALSE(assassin->line->enabled());
}

TEST_F(PlayerTest, AOnePointRouteCompletesAtOnceAndHidesTheLine) {
    // Characters already received an idle trigger at the start, so the test counts from here
    // rather than from zero.
    const int idles = Count(*thief, AnimatorParamater::Idle);
    // With no drawn points the route is only the place where the thief stands, so there is nothing
    // to walk and completion comes without a frame being stepped.
    DrawRoute(*thief, {});

    EXPECT_EQ(thief->line->positionCount(), 1);
    EXPECT_FALSE(thief->line->enabled());
    EXPECT_EQ(Count(*thief, AnimatorParamater::Idle), idles + 1);
    ExpectNear(thief->transform()->position(), {-3, 0, 2});
}

TEST_F(PlayerTest, TheFirstWalksCompletionHidesTheLineWhileASecondRouteIsStillWalked) {
    DrawRoute(*assassin, {{0, 0, 2}});
    StepFrames(FramesToWalk(1.0f));
    const Vector3 midway = assassin->transform()->position();
    // The second route starts halfway through the first, which has one unit left, and is itself 4
    // units long. The first walk's completion therefore falls a quarter of the way into the
    // second.
    DrawRoute(*assassin, {midway + Vector3(1, 0, 0), midway + Vector3(4, 0, 0)});

    // The first walk ends half a second after it began.
    StepFrames(FramesToWalk(1.0f));
    // Completing the first walk hides the line although the character is still on its way, as the
    // next check shows.
    EXPECT_FALSE(assassin->line->enabled());
    const Vector3 stillMoving = assassin->transform()->position();
    StepFrames(5);
    EXPECT_NE(assassin->transform()->position(), stillMoving);

    // This is the second route's full length again, on top of the frames it has already had, so it
    // has surely ended.
    StepFrames(FramesToWalk(4.0f));
    ExpectNear(assassin->transform()->position(), midway + Vector3(4, 0, 0), 1e-2f);
}

TEST_F(PlayerTest, AnotherCharacterCanSetOffWhileOneIsWalking) {
    DrawRoute(*assassin, {{0, 0, 3}});
    DrawRoute(*worker, {{3, 0, 4}});
    // Time for one three-unit walk only, so the check fails if the worker waits for the assassin
    // to arrive.
    StepFrames(FramesToWalk(3.0f));

    ExpectNear(assassin->transform()->position(), {0, 0, 3});
    ExpectNear(worker->transform()->position(), {3, 0, 4});
}

TEST_F(PlayerTest, AttackHaltsTheWalkForGoodAndIdlesTwoSecondsLater) {
    DrawRoute(*assassin, {{0, 0, 3}});
    StepFrames(10);
    assassin->Attack();
    const Vector3 halted = assassin->transform()->position();
    EXPECT_EQ(LastTrigger(*assassin), AnimatorParamater::Attack);

    // The two steps bracket the 2 s: still attacking at 1.9 s, idle at 2.1 s.
    StepSeconds(1.9f);
    EXPECT_EQ(LastTrigger(*assassin), AnimatorParamater::Attack);
    StepSeconds(0.2f);
    EXPECT_EQ(LastTrigger(*assassin), AnimatorParamater::Idle);
    StepSeconds(1.0f);
    // More than the remaining walk would have needed has passed, so going idle did not resume it.
    EXPECT_EQ(assassin->transform()->position(), halted);
    EXPECT_TRUE(assassin->line->enabled()) << "the paused walk never completes";

    // The halt ends that walk only; a new route still moves the character.
    DrawRoute(*assassin, {halted + Vector3(2, 0, 0)});
    StepFrames(FramesToWalk(2.0f) + 2);
    ExpectNear(assassin->transform()->position(), halted + Vector3(2, 0, 0));
}

TEST_F(PlayerTest, StopEndsTheWalkWithoutHidingTheLine) {
    DrawRoute(*thief, {{-3, 0, 5}});
    StepFrames(10);
    thief->Stop();
    const Vector3 stopped = thief->transform()->position();
    EXPECT_EQ(LastTrigger(*thief), AnimatorParamater::Idle);

    // Enough for the whole route from its start, so a walk that was merely slowed or delayed would
    // show.
    StepFrames(FramesToWalk(3.0f));
    EXPECT_EQ(thief->transform()->position(), stopped);
    // Hiding the line belongs to completing a walk, and a stopped walk never completes.
    EXPECT_TRUE(thief->line->enabled());
}

TEST_F(PlayerTest, EveryDeathDiesAgainButOnlyTheFirstEndsTheGame) {
    DrawRoute(*worker, {{3, 0, 5}});
    StepFrames(5);
    // Dies in mid-walk, so the position check below also proves that death halts the route.
    worker->Die(DieType::Bullet);
    const Vector3 fallen = worker->transform()->position();

    // With its collider off, the fallen character can no longer be touched.
    EXPECT_FALSE(worker->collider->enabled());
    EXPECT_EQ(Count(*worker, AnimatorParamater::Die), 1);
    // Ending the game switches path drawing off, so no new route can be drawn.
    EXPECT_FALSE(drawLine->enabled());
    StepFrames(5);
    EXPECT_EQ(worker->transform()->position(), fallen);

    // Die does not check whether the character is already dead: the trigger is sent again, while
    // the end of the game is not repeated.
    worker->Die(DieType::Thorns);
    EXPECT_EQ(Count(*worker, AnimatorParamater::Die), 2);
    // The game was decided by the first death: the dance comes once.
    for (const Player* player : {assassin, thief, worker, disguised}) {
        // The list includes the worker, so the dead character receives the dance trigger as well.
        EXPECT_EQ(Count(*player, AnimatorParamater::Dance), 1) << player->name();
    }
}

// One way to die, with the effects expected to play: blood, spark or neither.
struct DeathCase {
    std::string name;
    DieType dieType;
    bool blood;
    bool spark;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.name;
}

class DeathEffectTest : public PlayerTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathEffectTest, PlaysTheEffectOfWhatKilled) {
    const DeathCase& c = GetParam();
    // Die is called directly, without a hazard, so only the choice of effect is under test.
    thief->Die(c.dieType);
    EXPECT_EQ(thief->fxblood->isPlaying(), c.blood);
    EXPECT_EQ(thief->fxspark->isPlaying(), c.spark);
}

// DieType::None still bleeds, whereas a value outside the listed kinds plays neither effect. The
// name of each case becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(DieTypes, DeathEffectTest,
                         ::testing::Values(DeathCase{"Assassination", DieType::None, true, false},
                                           DeathCase{"Bullet", DieType::Bullet, true, false},
                                           DeathCase{"Laser", DieType::Laser, false, true},
                                           DeathCase{"Thorns", DieType::Thorns, true, false},
                                           DeathCase{"Saw", DieType::Saw, true, false},
                                           DeathCase{"Unknown", static_cast<DieType>(9), false,
                                                     false}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
