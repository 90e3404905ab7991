/*
 * Runs one fixed series of frames, with a pause in the middle, on two platforms and compares the
 * numbers the countdown reports. PlayingOn switches the platform for the length of a test, and the
 * manager passes frames and pauses on to the countdown.
 */
#include "core/process/count_down_process_pause.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "core/process/process_manager.h"
#include "engine/platform/runtime_platform.h"

namespace {

using engine::RuntimePlatform;
using Norvale::Core::Runtime::Process::CountDownProcessPause;
using Norvale::Core::Runtime::Process::ProcessManager;

class PlayingOn {
public:
    // SetPlatform hands back the platform it replaces, which the destructor puts back even when an
    // assertion leaves the test early.
    explicit PlayingOn(RuntimePlatform platform)
        : previous_(engine::Application::SetPlatform(platform)) {}
    ~PlayingOn() { engine::Application::SetPlatform(previous_); }
    // A copy would restore the platform a second time.
    PlayingOn(const PlayingOn&) = delete;
    PlayingOn& operator=(const PlayingOn&) = delete;

private:
    RuntimePlatform previous_;
};

struct PauseCase {
    const char* name;
    RuntimePlatform platform;
    std::vector<int> reported;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class CountDownProcessPauseTest : public testing::TestWithParam<PauseCase> {};

// Counting from 5: 0.5 s, pause, 3 s of frames, resume, 0.5 s, 1 s.
TEST_P(CountDownProcessPauseTest, APauseHoldsTheCountOnlyOnTheIPhone) {
    const PauseCase& c = GetParam();
    PlayingOn playing(c.platform);
    ProcessManager manager;
    auto countDown = std::make_shared<CountDownProcessPause>(5, 0);
    std::vector<int> reported;
    // Subscribed before the launch, because the launch already reports the starting 5.
    countDown->TimeUpdateCallback.Subscribe([&](int current) { reported.push_back(current); });
    manager.LaunchProcess(countDown);

    manager.UpdateProcesses(0.5f);
    manager.PauseProcesses(true);
    for (int pass = 0; pass < 3; ++pass) {
        manager.UpdateProcesses(1.0f);
    }
    manager.PauseProcesses(false);
    // Held, the count resumes from the half second it had gathered.
    manager.UpdateProcesses(0.5f);
    manager.UpdateProcesses(1.0f);
    EXPECT_EQ(reported, c.reported);
}

// On the iPhone the paused frames are ignored, so 0.5 + 0.5 s gives 4 and the last second gives 3.
// On Android the first paused frame makes 1.5 s and gives 4, with the rest dropped; the next two
// give 3 and 2, and the last 1.5 s gives 1.
INSTANTIATE_TEST_SUITE_P(
    Platforms, CountDownProcessPauseTest,
    testing::Values(PauseCase{"IPhone", RuntimePlatform::IPhone, {5, 4, 3}},
                    PauseCase{"Android", RuntimePlatform::Android, {5, 4, 3, 2, 1}}),
    [](const testing::TestParamInfo<PauseCase>& param) { return std::string(param.param.name); });

}  // namespace
