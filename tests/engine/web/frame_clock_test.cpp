#include "engine/web/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60.0;

// Steps run over `frames` animation frames that come every `period` ms,
// each early or late by up to `jitter` ms.
int StepsOver(FrameClock& clock, double start, double period, int frames, double jitter = 0.0) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) {
        const double offset = i == 0 || i == frames - 1 ? 0.0 : (i % 2 == 0 ? jitter : -jitter);
        steps += clock.StepsFor(start + i * period + offset);
    }
    return steps;
}

TEST(FrameClockTest, RunsTheGameAtItsOwnRateOnAnyDisplay) {
    struct Case {
        const char* display;
        double period;
        int frames;
        double jitter;
        int steps;
    };
    // One second of frames, plus the first frame that starts the clock.
    const Case cases[] = {
        {"60 Hz", 1000.0 / 60.0, 61, 0.0, 61},
        {"120 Hz", 1000.0 / 120.0, 121, 0.0, 61},
        {"30 Hz", 1000.0 / 30.0, 31, 0.0, 61},
        {"jittery 60 Hz", 1000.0 / 60.0, 61, 0.4, 61},
    };
    for (const Case& c : cases) {
        FrameClock clock(kStep);
        EXPECT_EQ(StepsOver(clock, 1000.0, c.period, c.frames, c.jitter), c.steps) << c.display;
    }
}

TEST(FrameClockTest, ASlowFrameRunsAtMostTheCapAndOwesNothingAfter) {
    FrameClock clock(kStep);
    clock.StepsFor(0.0);
    EXPECT_EQ(clock.StepsFor(1000.0), FrameClock::kMaxStepsPerFrame);
    EXPECT_EQ(clock.StepsFor(1000.0 + 1000.0 / 60.0), 1);
}

TEST(FrameClockTest, TimeSpentHiddenIsNotCaughtUp) {
    FrameClock clock(kStep);
    StepsOver(clock, 0.0, 1000.0 / 60.0, 10);
    clock.Resume();
    // Shown again a minute later: the game goes on where it was.
    EXPECT_EQ(clock.StepsFor(60000.0), 1);
    EXPECT_EQ(clock.StepsFor(60000.0 + 1000.0 / 60.0), 1);
}

TEST(FrameClockTest, AClockThatGoesBackRestartsInsteadOfStalling) {
    FrameClock clock(kStep);
    StepsOver(clock, 5000.0, 1000.0 / 60.0, 10);
    EXPECT_EQ(clock.StepsFor(10.0), 1);
    EXPECT_EQ(clock.StepsFor(10.0 + 1000.0 / 60.0), 1);
}

}  // namespace
}  // namespace engine
