/*
 * Slides a number from a start to an end at a signed speed and checks each reported value and the
 * moment the process ends. A small fixture launches the process and collects what its update
 * callback reports. The cases cover landing on the end, stopping a little past it and jumping far
 * over it.
 */
#include "core/process/linear_interpolate_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/process/process_manager.h"

namespace {

using Norvale::Core::Runtime::Process::LinearInterpolateProcess;
using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;

struct Sliding {
    ProcessManager manager;
    std::shared_ptr<LinearInterpolateProcess> linear;
    std::vector<float> reported;

    Sliding(float start, float end, float speed, float epsilon)
        : linear(std::make_shared<LinearInterpolateProcess>(start, end, speed, epsilon)) {
        // The callback captures this, so a Sliding has to stay where it was built. Subscribing
        // before the launch lets the tests show that launching reports nothing.
        linear->TimeUpdateCallback.Subscribe([this](float v) { reported.push_back(v); });
        manager.LaunchProcess(linear);
    }
};

TEST(LinearInterpolateProcessTest, StepsAtItsSpeedAndEndsOnTheFirstUpdateWithinTolerance) {
    Sliding run(0.0f, 4.0f, 4.0f, 0.1f);
    EXPECT_TRUE(run.reported.empty());
    for (int pass = 0; pass < 4; ++pass) {
        run.manager.UpdateProcesses(0.25f);
    }
    EXPECT_EQ(run.reported, (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(run.linear->State(), ProcessState::STARTED);
    // The next update finds it on the end, ends, and reports the end once more.
    run.manager.UpdateProcesses(0.25f);
    EXPECT_EQ(run.reported, (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f, 4.0f}));
    EXPECT_EQ(run.linear->State(), ProcessState::TERMINATED);
}

TEST(LinearInterpolateProcessTest, AStepIntoTheWindowPastTheEndIsKeptThenSnapsToTheEnd) {
    // Each step is -0.625: 10, 9.375, 8.75. The last value is 0.25 past the end, exactly the
    // tolerance, so it is kept, and the third update snaps to 9.
    Sliding run(10.0f, 9.0f, -0.625f, 0.25f);
    // Pausing does not hold this process back: the updates below still move it.
    run.manager.PauseProcesses(true);
    for (int pass = 0; pass < 3; ++pass) {
        run.manager.UpdateProcesses(1.0f);
    }
    EXPECT_EQ(run.reported, (std::vector<float>{9.375f, 8.75f, 9.0f}));
    EXPECT_EQ(run.linear->State(), ProcessState::TERMINATED);
    EXPECT_EQ(run.linear->Current, 9.0f);
}

TEST(LinearInterpolateProcessTest, AStepThatJumpsTheWholeWindowStopsAtTheEnd) {
    Sliding run(0.0f, 5.0f, 1.0f, 0.2f);
    run.manager.UpdateProcesses(2.0f);
    run.manager.UpdateProcesses(10.0f);  // a long frame: from 2 it would land on 12
    run.manager.UpdateProcesses(0.1f);
    // The long step is cut to 5 because 12 lies beyond the window. The process is still running
    // then, so the third update ends it and reports 5 again.
    EXPECT_EQ(run.reported, (std::vector<float>{2.0f, 5.0f, 5.0f}));
    EXPECT_EQ(run.linear->State(), ProcessState::TERMINATED);
}

}  // namespace
