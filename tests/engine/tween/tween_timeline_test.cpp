/*
 * Feeds a TweenTimeline steps of time and checks the eased progress it returns and when it reports
 * completion. No world is needed. The timeline adds up time across calls to Advance, so each
 * expected value depends on the steps before it. SetLoops decides how many legs are played and
 * whether a new leg jumps back to the start or runs in reverse.
 */
#include "engine/tween/tween_timeline.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Progress after each of `steps` advances of `step` seconds.
std::vector<float> Advances(TweenTimeline& timeline, int steps, float step) {
    std::vector<float> progress;
    for (int i = 0; i < steps; ++i) {
        progress.push_back(timeline.Advance(step));
    }
    return progress;
}

TEST(TweenTimelineTest, PlaysOnceThroughItsEaseAndHoldsTheEnd) {
    TweenTimeline timeline(1.0f, Ease::InQuad);
    const std::vector<float> progress = Advances(timeline, 5, 0.25f);
    // InQuad squares the elapsed fraction: 0.25 gives 0.0625 and 0.5 gives 0.25. The fourth step
    // reaches the end and the fifth stays there.
    EXPECT_FLOAT_EQ(progress[0], 0.0625f);
    EXPECT_FLOAT_EQ(progress[1], 0.25f);
    EXPECT_FALSE(progress[2] == 1.0f);
    EXPECT_EQ(progress[3], 1.0f);
    EXPECT_EQ(progress[4], 1.0f);
    EXPECT_TRUE(timeline.IsComplete());
}

TEST(TweenTimelineTest, NoDurationCompletesOnTheFirstAdvance) {
    for (float duration : {0.0f, -1.0f}) {
        TweenTimeline timeline(duration, Ease::Linear);
        EXPECT_FALSE(timeline.IsComplete());
        // Even a step of zero seconds finishes it, but it is not complete before that first call.
        EXPECT_EQ(timeline.Advance(0.0f), 1.0f);
        EXPECT_TRUE(timeline.IsComplete());
    }
}

TEST(TweenTimelineTest, RestartLoopsJumpBackToTheStart) {
    TweenTimeline timeline(1.0f, Ease::Linear);
    timeline.SetLoops(2, LoopType::Restart);
    const std::vector<float> progress = Advances(timeline, 4, 0.5f);
    EXPECT_FLOAT_EQ(progress[0], 0.5f);
    // At exactly 1 s the first loop is over and the second begins, so progress is 0 and not 1.
    // Just the end of the last loop holds at 1.
    EXPECT_FLOAT_EQ(progress[1], 0.0f);
    EXPECT_FLOAT_EQ(progress[2], 0.5f);
    EXPECT_EQ(progress[3], 1.0f);
    EXPECT_TRUE(timeline.IsComplete());
}

TEST(TweenTimelineTest, BackAndForthMirrorsTheEaseOnTheWayBack) {
    TweenTimeline timeline(1.0f, Ease::InQuad);
    timeline.SetLoops(2, LoopType::BackAndForth);
    const std::vector<float> progress = Advances(timeline, 4, 0.25f);
    EXPECT_FLOAT_EQ(progress[0], 0.0625f);
    EXPECT_FLOAT_EQ(progress[2], 0.5625f);
    EXPECT_EQ(progress[3], 1.0f);
    // On the way back the same positions come in the reverse order.
    EXPECT_FLOAT_EQ(timeline.Advance(0.25f), 0.5625f);
    // 1.75 s have passed, 0.75 into the way back. The mirrored time is 0.25, which InQuad turns
    // into 0.0625.
    EXPECT_FLOAT_EQ(timeline.Advance(0.5f), 0.0625f);
    // An even number of back-and-forth loops ends where it began.
    EXPECT_EQ(timeline.Advance(0.5f), 0.0f);
    EXPECT_TRUE(timeline.IsComplete());
}

TEST(TweenTimelineTest, EndlessBackAndForthNeverCompletes) {
    TweenTimeline timeline(0.5f, Ease::Linear);
    timeline.SetLoops(-1, LoopType::BackAndForth);
    int ends = 0;
    int starts = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        const float progress = timeline.Advance(1.0f / 60.0f);
        // One frame moves progress by 1/30, more than the 0.01 window at either end, so rounding
        // can make a visit slip past. The bounds of 90 below leave room for that.
        ends += progress > 0.99f ? 1 : 0;
        starts += progress < 0.01f ? 1 : 0;
    }
    EXPECT_FALSE(timeline.IsComplete());
    // 100 s of half-second legs: about a hundred visits to each end.
    EXPECT_GE(ends, 90);
    EXPECT_GE(starts, 90);
}

TEST(TweenTimelineTest, ALongStepSkipsWholeLoopsAndKeepsTheDirection) {
    TweenTimeline endless(1.0f, Ease::Linear);
    endless.SetLoops(-1, LoopType::BackAndForth);
    // Three whole legs are skipped and 0.25 s of the fourth remain, giving 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(endless.Advance(3.25f), 0.75f);  // fourth leg, on its way back
    EXPECT_FLOAT_EQ(endless.Advance(1.0f), 0.25f);   // fifth leg, forwards again
    TweenTimeline counted(1.0f, Ease::Linear);
    counted.SetLoops(3, LoopType::Restart);
    EXPECT_FLOAT_EQ(counted.Advance(2.5f), 0.5f);
    // 2.5 + 0.6 = 3.1 s lies beyond the three loops, so progress stays at 1 and does not wrap to
    // 0.1.
    EXPECT_EQ(counted.Advance(0.6f), 1.0f);
    EXPECT_TRUE(counted.IsComplete());
}

TEST(TweenTimelineTest, LoopCountsBelowOnePlayOnce) {
    // An endless timeline, as with -1, would not complete here, and an even number of
    // back-and-forth legs would end at 0. Ending complete at 1 means a single leg was played.
    for (int loops : {0, -2}) {
        TweenTimeline timeline(1.0f, Ease::Linear);
        timeline.SetLoops(loops, LoopType::BackAndForth);
        EXPECT_EQ(timeline.Advance(1.0f), 1.0f);
        EXPECT_TRUE(timeline.IsComplete());
    }
}

}  // namespace
}  // namespace engine
