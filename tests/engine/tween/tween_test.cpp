/*
 * Runs tweens through whole world frames and checks what they do to transforms, handles and
 * callbacks. A test places a transform, starts tweens on it through the static Tween calls, steps
 * the world and reads the result. Pause, Play and Kill address a target rather than one tween and
 * return how many tweens they affected. Tweens advance in a stage after Update, so one made in an
 * Update moves in that same frame, while one made in a completion callback first moves in the
 * next.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween_system.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class TweenTest : public test::TweenFixture {};

TEST_F(TweenTest, PauseHoldsTheTransformUntilPlay) {
    Transform& mover = Place({0, 0, 0});
    const std::vector<Vector3> route{{0, 0, 0}, {0, 0, 10}};
    bool done = false;
    const TweenHandle walk = Tween::Path(mover, route, 1.0f).OnComplete([&] { done = true; });
    Tween::LocalRotate(mover, {0, 90, 0}, 1.0f);
    StepSeconds(0.5f);
    // The path and the rotation both belong to this transform, hence 2.
    EXPECT_EQ(Tween::Pause(mover), 2);
    const Vector3 held = mover.position();
    const Quaternion heldRotation = mover.rotation();
    StepSeconds(3.0f);
    EXPECT_EQ(mover.position(), held);
    EXPECT_EQ(mover.rotation(), heldRotation);
    EXPECT_TRUE(walk.IsActive());
    EXPECT_FALSE(done);

    EXPECT_EQ(Tween::Play(mover), 2);
    // Time spent paused does not count: 0.5 s ran before the pause, so another 0.5 s finishes the
    // 1 s tweens despite the 3 s in between.
    StepSeconds(0.5f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(mover.position(), {0, 0, 10}));
}

TEST_F(TweenTest, KillStopsEveryTweenOfTheTargetWithoutCompletingIt) {
    Transform& mover = Place({0, 0, 0});
    Transform& other = Place({0, 0, 0}, "other");
    int completions = 0;
    const TweenHandle move =
        Tween::LocalMove(mover, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Tween::LocalRotate(mover, {0, 90, 0}, 1.0f).OnComplete([&] { ++completions; });
    bool otherDone = false;
    Tween::LocalMove(other, {10, 0, 0}, 1.0f).OnComplete([&] { otherDone = true; });
    StepSeconds(0.5f);
    // The count covers the move and the rotation of this target; the tween on the other transform
    // goes on and completes below.
    EXPECT_EQ(Tween::Kill(mover), 2);
    const Vector3 stopped = mover.localPosition();
    EXPECT_FALSE(move.IsActive());
    StepSeconds(1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(mover.localPosition(), stopped);
    EXPECT_TRUE(otherDone);
    // Killed tweens are no longer found, so a second kill returns 0.
    EXPECT_EQ(Tween::Kill(mover), 0);
}

TEST_F(TweenTest, ACallbackMayKillItsTargetAndStartTheNextPassForTheNextFrame) {
    // How a patrol loops: at the end of each pass, kill and start again.
    Transform& guard = Place({0, 0, 0}, "guard");
    std::vector<Vector3> route{{0, 0, 0}, {0, 0, 2}};
    int passes = 0;
    // The lambda has to be a named std::function because its completion callback calls it again.
    // Everything is captured by reference, so route, passes and move must outlive the steps below.
    std::function<void()> move = [&] {
        // With SetSpeedBased the 4 is units per second, not seconds: the route is 2 units long, so
        // a pass takes 0.5 s.
        Tween::Path(guard, route, 4.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
            ++passes;
            Tween::Kill(guard);
            // Reversing makes the next pass start at the point where the guard now stands, so it
            // does not jump.
            std::reverse(route.begin(), route.end());
            move();
        });
    };
    move();
    StepSeconds(0.5f);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(Near(guard.position(), {0, 0, 2}));
    StepFrames(1);
    // The new pass starts at z = 2 and has advanced by exactly one frame. Had it also moved in the
    // frame that created it, two frames' worth would be missing here.
    EXPECT_TRUE(Near(guard.position(), {0, 0, 2.0f - 4.0f * kFrame}, 1e-4f));
    StepFrames(29);
    // One frame plus these 29 make 30 frames of 1/60 s, the 0.5 s of the second pass.
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(Near(guard.position(), {0, 0, 0}));
    // The two finished passes are gone and the third, started by the last callback, is the one
    // left.
    EXPECT_EQ(World::Current().System<TweenSystem>().tweenCount(), 1u);
}

TEST_F(TweenTest, TwoMovesOnOneTransformBothRunAndTheLaterWritesLast) {
    Transform& saw = Place({0, 0, 0}, "saw");
    bool firstDone = false;
    bool secondDone = false;
    Tween::LocalMove(saw, {10, 0, 0}, 1.0f).OnComplete([&] { firstDone = true; });
    Tween::LocalMove(saw, {0, 0, 10}, 2.0f).OnComplete([&] { secondDone = true; });
    StepSeconds(0.5f);
    // Each move writes the whole position, not just the axis it changes. The second runs later in
    // the frame and puts its own x of 0 over the first one's 5.
    EXPECT_EQ(saw.localPosition().x, 0.0f);
    EXPECT_GT(saw.localPosition().z, 0.0f);
    StepSeconds(0.5f);
    EXPECT_TRUE(firstDone);
    EXPECT_FALSE(secondDone);
    StepSeconds(1.0f);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(saw.localPosition(), Vector3(0, 0, 10));
}

TEST_F(TweenTest, TweensOfADestroyedObjectStopSilently) {
    // Both ways of destroying an object are covered: deferred to a later point and immediate.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        SceneObject* doomed = SceneObject::Create("doomed");
        Transform& survivor = Place({0, 0, 0}, "survivor");
        bool doomedDone = false;
        const std::vector<Vector3> route{{0, 0, 0}, {5, 0, 0}};
        const TweenHandle walk =
            Tween::Path(*doomed->transform(), route, 1.0f).SetLookAt(0.1f).OnComplete([&] {
                doomedDone = true;
            });
        Tween::LocalMove(*doomed->transform(), {0, 3, 0}, 1.0f).OnComplete([&] {
            doomedDone = true;
        });
        bool survivorDone = false;
        Tween::LocalMove(survivor, {1, 0, 0}, 1.0f).OnComplete([&] { survivorDone = true; });
        StepSeconds(0.5f);
        if (immediate) {
            Object::DestroyImmediate(doomed);
        } else {
            Object::Destroy(doomed);
        }
        // Checked before any further step, so the handle must go inactive at once even when the
        // destruction is deferred.
        EXPECT_FALSE(walk.IsActive());
        StepSeconds(1.0f);
        EXPECT_FALSE(doomedDone);
        EXPECT_TRUE(survivorDone);
        EXPECT_EQ(World::Current().System<TweenSystem>().tweenCount(), 0u);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

class Walker : public Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            // The exchange empties onUpdate before the call, so the function runs in one Update
            // and not again in later frames.
            std::exchange(onUpdate, nullptr)();
        }
    }
};

TEST_F(TweenTest, ATweenMadeInAnUpdateMovesInThatFramesTweenStage) {
    Transform& mover = Place({0, 0, 0});
    mover.sceneObject()->AddComponent<Walker>()->onUpdate = [&] {
        Tween::LocalMove(mover, {60, 0, 0}, 1.0f).SetEase(Ease::Linear);
    };
    StepFrames(1);
    // 60 units in 1 s at a linear ease is 1 unit per 1/60 s frame; a start in the next frame would
    // leave x at 0.
    EXPECT_NEAR(mover.localPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, TheDefaultEaseIsAWorldSettingReadWhenATweenIsMade) {
    EXPECT_EQ(Tween::DefaultEase(), Ease::Linear);
    Transform& early = Place({0, 0, 0}, "early");
    Tween::LocalMove(early, {4, 0, 0}, 1.0f);
    Tween::SetDefaultEase(Ease::OutQuad);
    Transform& late = Place({0, 0, 0}, "late");
    Tween::LocalMove(late, {4, 0, 0}, 1.0f);
    StepSeconds(0.5f);
    EXPECT_NEAR(early.localPosition().x, 2.0f, 1e-4f);
    // Halfway through, Linear gives 0.5 * 4 = 2, while OutQuad gives (1 - 0.5 * 0.5) * 4 = 3. The
    // early tween keeps the ease it was made with.
    EXPECT_NEAR(late.localPosition().x, 3.0f, 1e-4f);
}

TEST_F(TweenTest, LookAtOnAMoveWarnsAndChangesNothing) {
    Transform& mover = Place({0, 0, 0});
    Tween::LocalMove(mover, {4, 0, 0}, 1.0f).SetLookAt(0.1f);
    // The warning comes from the SetLookAt call itself, before any frame has run, and the move
    // then goes on as usual.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetLookAt only turns path tweens; ignored"));
    StepSeconds(1.0f);
    EXPECT_EQ(mover.localPosition(), Vector3(4, 0, 0));
    EXPECT_TRUE(SameRotation(mover.rotation(), Quaternion::Identity()));
}

}  // namespace
}  // namespace engine
