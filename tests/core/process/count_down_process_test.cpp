/*
 * Drives a countdown through a process manager and checks the numbers it reports, its Current
 * value and its state. Counting bundles the manager, the countdown and the list of reports, and
 * launches the countdown as it is built. Frames move the count by one per second, while a
 * suspension is measured on the clock and taken off in one go at the resume. The suspension tests
 * therefore advance a PinnedClock between PauseProcesses(true) and PauseProcesses(false) without
 * running frames.
 */
#include "core/process/count_down_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <vector>

#include "core/process/process_manager.h"
#include "tests/core/process/pinned_clock.h"

namespace {

using Norvale::Core::Runtime::Process::CountDownProcess;
using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;
using process_test::PinnedClock;
using namespace std::chrono_literals;

struct Counting {
    ProcessManager manager;
    std::shared_ptr<CountDownProcess> countDown;
    std::vector<int> reported;

    Counting(int start, int end) : countDown(std::make_shared<CountDownProcess>(start, end)) {
        // The callback keeps a pointer to this object, so a Counting must stay where it was built.
        // It is subscribed before the launch so that the start value is recorded too.
        countDown->TimeUpdateCallback.Subscribe(
            [this](int current) { reported.push_back(current); });
        manager.LaunchProcess(countDown);
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            manager.UpdateProcesses(1.0f);
        }
    }
};

TEST(CountDownProcessTest, ReportsTheStartThenOneNumberPerSecondAndEndsOnTheEnd) {
    Counting counting(3, 0);
    EXPECT_EQ(counting.reported, std::vector<int>{3});
    counting.manager.UpdateProcesses(0.6f);
    counting.manager.UpdateProcesses(0.6f);  // 1.2 s: one step, the 0.2 s over is dropped
    // Had the 0.2 s been kept, this frame would reach 1.1 s and step again.
    counting.manager.UpdateProcesses(0.9f);
    EXPECT_EQ(counting.reported, (std::vector<int>{3, 2}));
    counting.Seconds(2);
    EXPECT_EQ(counting.reported, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(counting.countDown->State(), ProcessState::TERMINATED);
    EXPECT_EQ(counting.countDown->Current, 0);
}

// The end is tested after the step, so 0 goes to -1 and that is reported. Current is then set back
// to the end, which is why it reads 0 although the last report was -1.
TEST(CountDownProcessTest, AStartNotAboveTheEndStillStepsOnce) {
    Counting counting(0, 0);
    counting.Seconds(1);
    EXPECT_EQ(counting.reported, (std::vector<int>{0, -1}));
    EXPECT_EQ(counting.countDown->State(), ProcessState::TERMINATED);
    EXPECT_EQ(counting.countDown->Current, 0);
}

struct SuspensionCase {
    const char* name;
    std::chrono::nanoseconds suspended;
    // Current and state are the values expected right after the resume.
    int current;
    ProcessState state;
};

void PrintTo(const SuspensionCase& c, std::ostream* os) {
    *os << c.name;
}

class CountDownSuspensionTest : public testing::TestWithParam<SuspensionCase> {};

// Ten seconds into a count from 60, the application is suspended; no frames
// run until it resumes.
TEST_P(CountDownSuspensionTest, ResumeTakesOffTheWholeSecondsSuspendedWithoutReporting) {
    const SuspensionCase& c = GetParam();
    PinnedClock clock;
    Counting counting(60, 0);
    counting.Seconds(10);
    ASSERT_EQ(counting.countDown->Current, 50);
    // Drops the eleven reports from 60 down to 50, so that one made by the resume would show up.
    counting.reported.clear();

    counting.manager.PauseProcesses(true);
    clock.Advance(c.suspended);
    counting.manager.PauseProcesses(false);

    EXPECT_EQ(counting.countDown->Current, c.current);
    EXPECT_EQ(counting.countDown->State(), c.state);
    EXPECT_TRUE(counting.reported.empty());
}

// With 50 s left, an hour or exactly 50 s brings the count to 0 and ends it, and 45 s leaves 5.
// Less than a second, or a clock that went backwards, leaves 50.
INSTANTIATE_TEST_SUITE_P(
    Suspensions, CountDownSuspensionTest,
    testing::Values(SuspensionCase{"AnHourEndsIt", 1h, 0, ProcessState::TERMINATED},
                    SuspensionCase{"ExactlyTheRestEndsIt", 50s, 0, ProcessState::TERMINATED},
                    SuspensionCase{"SecondsAreKeptExactly", 45s, 5, ProcessState::STARTED},
                    SuspensionCase{"UnderASecondChangesNothing", 400ms, 50, ProcessState::STARTED},
                    // Epoch seconds follow the local calendar, which a
                    // daylight-saving change can set back.
                    SuspensionCase{"ALocalClockSetBackAddsNothing", -1h, 50,
                                   ProcessState::STARTED}),
    [](const testing::TestParamInfo<SuspensionCase>& param) {
        return std::string(param.param.name);
    });

TEST(CountDownProcessTest, AResumeWithoutASuspendChangesNothing) {
    PinnedClock clock;
    Counting counting(60, 0);
    counting.Seconds(10);
    // The hour passes without a pause before it, so the resume has no starting time to measure
    // from.
    clock.Advance(1h);
    counting.manager.PauseProcesses(false);
    EXPECT_EQ(counting.countDown->Current, 50);
    EXPECT_EQ(counting.countDown->State(), ProcessState::STARTED);
}

TEST(CountDownProcessTest, SetInfoAndARelaunchStartTheCountOver) {
    PinnedClock clock;
    Counting counting(2, 0);
    counting.manager.PauseProcesses(true);
    // Frames still count while paused, so two of them take the count from 2 to 0 and end it.
    counting.Seconds(2);
    ASSERT_EQ(counting.countDown->State(), ProcessState::TERMINATED);
    // The new range takes effect with the launch below, which reports 5 as its first number.
    counting.countDown->SetInfo(5, 3);
    counting.reported.clear();
    counting.manager.LaunchProcess(counting.countDown);
    counting.Seconds(1);
    // The launch forgot the suspension that began in the previous run.
    clock.Advance(1h);
    counting.manager.PauseProcesses(false);
    EXPECT_EQ(counting.reported, (std::vector<int>{5, 4}));
    // An hour counted from the old suspension would have ended the run at 3.
    EXPECT_EQ(counting.countDown->Current, 4);
}

}  // namespace
