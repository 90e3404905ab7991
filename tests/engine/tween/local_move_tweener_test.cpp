/*
 * Drives tweens of a transform's local position frame by frame and checks where they pass, when
 * they finish and how they loop. Completion callbacks set a flag that the tests read after
 * stepping. The cases cover a child under an offset parent, a duration derived from a speed, and
 * an endless loop that must not complete.
 */
#include "engine/tween/local_move_tweener.h"

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class LocalMoveTweenerTest : public test::TweenFixture {};

TEST_F(LocalMoveTweenerTest, MovesTheLocalPositionUnderAParent) {
    Transform& parent = Place({100, 0, 0}, "parent");
    Transform& child = Place({0, 0, 0}, "child");
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0.17f, 0});
    bool done = false;
    Tween::LocalMove(child, {0, 0, 0}, 0.1f).OnComplete([&] { done = true; });
    StepSeconds(0.05f);
    // Halfway through the duration the child must be strictly between its ends, which rules out a
    // jump at either end.
    EXPECT_GT(child.localPosition().y, 0.0f);
    EXPECT_LT(child.localPosition().y, 0.17f);
    StepSeconds(0.05f);
    EXPECT_TRUE(done);
    EXPECT_EQ(child.localPosition(), Vector3::Zero());
    EXPECT_TRUE(Near(child.position(), {100, 0, 0}));
}

TEST_F(LocalMoveTweenerTest, SpeedBasedLastsTheDistanceOverTheSpeed) {
    Transform& bullet = Place({0, 1, 0});
    bool done = false;
    Tween::LocalMove(bullet, {0, 1, 15}, 30.0f).SetSpeedBased().OnComplete([&] { done = true; });
    const int frames = StepUntil([&] { return done; });
    // 15 units at 30 units per second take 0.5 seconds. Frames are whole, so the count may be off
    // by one.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.5f, kFrame);
    EXPECT_EQ(bullet.localPosition(), Vector3(0, 1, 15));
}

TEST_F(LocalMoveTweenerTest, EndlessBackAndForthVisitsBothEndsRepeatedly) {
    Transform& saw = Place({-2, 0, 0});
    bool done = false;
    Tween::LocalMove(saw, {2, 0, 0}, 4.0f)
        .SetSpeedBased()
        .SetLoops(-1, LoopType::BackAndForth)
        .OnComplete([&] { done = true; });
    // One leg is 4 units at 4 units per second: a second each way.
    int atEnd = 0;
    int atStart = 0;
    bool wasAtEnd = false;
    // The saw begins at its start, so that position must not count as an arrival.
    bool wasAtStart = true;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        StepFrames(1);
        const float x = saw.localPosition().x;
        EXPECT_GE(x, -2.0f - 1e-4f);
        EXPECT_LE(x, 2.0f + 1e-4f);
        const bool isAtEnd = x > 1.95f;
        const bool isAtStart = x < -1.95f;
        // Counts the moment of entering the end zone, so several frames spent inside it add one
        // visit.
        atEnd += isAtEnd && !wasAtEnd ? 1 : 0;
        atStart += isAtStart && !wasAtStart ? 1 : 0;
        wasAtEnd = isAtEnd;
        wasAtStart = isAtStart;
    }
    // Ten seconds hold ten legs of one second, which makes five arrivals at each end, the last one
    // at the start.
    EXPECT_EQ(atEnd, 5);
    EXPECT_EQ(atStart, 5);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace engine
