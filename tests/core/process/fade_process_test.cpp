/*
 * Runs fade processes against a fake graphic and checks the alpha values they write and the state
 * they end in. A table covers the constructor forms of both fades with one shared test; separate
 * tests cover the exact series of writes, pausing, relaunching and a graphic that disappears. By
 * default FadeInProcess takes alpha from 1 down to 0 and FadeOutProcess from 0 up to 1. The
 * manager's passes supply the time, and the pass that reaches the full duration writes the end
 * alpha and terminates the process.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "core/process/fade_in_process.h"
#include "core/process/fade_out_process.h"
#include "core/process/process_manager.h"
#include "engine/platform/log_capture.h"
#include "tests/core/process/fake_color_target.h"

namespace {

using Norvale::Core::Runtime::Process::FadeInProcess;
using Norvale::Core::Runtime::Process::FadeOutProcess;
using Norvale::Core::Runtime::Process::IColorTarget;
using Norvale::Core::Runtime::Process::Process;
using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;
using process_test::FakeColorTarget;

using Factory = std::function<std::shared_ptr<Process>(std::shared_ptr<IColorTarget>)>;

struct FormCase {
    const char* name;
    // Builds the fade on a given graphic, so that one table can hold both classes. As a third
    // argument, true starts from the graphic's own alpha, while a lone float sets the end alpha.
    Factory make;
    // This is the start plus a quarter of the way to the end. From the current 0.4 to 0.8 it is
    // 0.4 + 0.1 = 0.5; from the default 1 to 0.6 it is 1 - 0.1 = 0.9.
    float firstAlpha;  // after one pass of a quarter of the duration
    float endAlpha;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

// The graphic starts at alpha 0.4, so a fade that reads it is told apart from
// one that uses its default.
const FormCase kForms[] = {
    {"InDefault", [](auto g) { return std::make_shared<FadeInProcess>(4.0f, g); }, 0.75f, 0.0f},
    {"InFromCurrent", [](auto g) { return std::make_shared<FadeInProcess>(4.0f, g, true); }, 0.3f,
     0.0f},
    {"InNotFromCurrent", [](auto g) { return std::make_shared<FadeInProcess>(4.0f, g, false); },
     0.75f, 0.0f},
    {"InToEnd", [](auto g) { return std::make_shared<FadeInProcess>(4.0f, g, 0.6f); }, 0.9f, 0.6f},
    {"InStartEnd", [](auto g) { return std::make_shared<FadeInProcess>(4.0f, g, 0.2f, 1.0f); },
     0.4f, 1.0f},
    {"InToEndFromCurrent",
     [](auto g) { return std::make_shared<FadeInProcess>(4.0f, g, 0.8f, true); }, 0.5f, 0.8f},
    {"InToEndNotFromCurrent",
     [](auto g) { return std::make_shared<FadeInProcess>(4.0f, g, 0.6f, false); }, 0.9f, 0.6f},
    {"OutDefault", [](auto g) { return std::make_shared<FadeOutProcess>(4.0f, g); }, 0.25f, 1.0f},
    {"OutFromCurrent", [](auto g) { return std::make_shared<FadeOutProcess>(4.0f, g, true); },
     0.55f, 1.0f},
    {"OutNotFromCurrent", [](auto g) { return std::make_shared<FadeOutProcess>(4.0f, g, false); },
     0.25f, 1.0f},
    {"OutToEnd", [](auto g) { return std::make_shared<FadeOutProcess>(4.0f, g, 0.8f); }, 0.2f,
     0.8f},
    {"OutStartEnd", [](auto g) { return std::make_shared<FadeOutProcess>(4.0f, g, 1.0f, 0.2f); },
     0.8f, 0.2f},
    {"OutToEndFromCurrent",
     [](auto g) { return std::make_shared<FadeOutProcess>(4.0f, g, 0.0f, true); }, 0.3f, 0.0f},
    {"OutToEndNotFromCurrent",
     [](auto g) { return std::make_shared<FadeOutProcess>(4.0f, g, 0.8f, false); }, 0.2f, 0.8f},
};

class FadeFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(FadeFormTest, RunsFromItsStartAlphaToItsEndAlphaKeepingTheTint) {
    const FormCase& c = GetParam();
    auto graphic = std::make_shared<FakeColorTarget>(engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    ProcessManager manager;
    std::shared_ptr<Process> fade = c.make(graphic);
    manager.LaunchProcess(fade);

    // One second of the 4 s that the forms in the table use; the three passes below complete it.
    manager.UpdateProcesses(1.0f);
    EXPECT_FLOAT_EQ(graphic->color.a, c.firstAlpha);
    for (int pass = 0; pass < 3; ++pass) {
        manager.UpdateProcesses(1.0f);
    }
    EXPECT_EQ(fade->State(), ProcessState::TERMINATED);
    EXPECT_FLOAT_EQ(graphic->color.a, c.endAlpha);
    // A fade writes a whole colour, so red, green and blue must come through unchanged.
    EXPECT_FLOAT_EQ(graphic->color.r, 0.1f);
    EXPECT_FLOAT_EQ(graphic->color.g, 0.2f);
    EXPECT_FLOAT_EQ(graphic->color.b, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Forms, FadeFormTest, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<FormCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(FadeProcessTest, FadeInOverTwoSecondsAtHalfSecondPasses) {
    auto graphic = std::make_shared<FakeColorTarget>(engine::Color::White());
    ProcessManager manager;
    auto fade = std::make_shared<FadeInProcess>(2.0f, graphic);
    manager.LaunchProcess(fade);
    for (int pass = 0; pass < 4; ++pass) {
        manager.UpdateProcesses(0.5f);
    }
    // Three writes inside the run, then the end step writes exactly 0.
    std::vector<float> alphas;
    for (const engine::Color& written : graphic->writes) {
        alphas.push_back(written.a);
    }
    // Exact comparison works because quarters have exact float values. Four entries also show that
    // the launch itself writes nothing.
    EXPECT_EQ(alphas, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_FLOAT_EQ(fade->CurrentValue(), 0.0f);
}

TEST(FadeProcessTest, PauseDoesNotStopItAndARelaunchEndsAtOnce) {
    auto graphic = std::make_shared<FakeColorTarget>(engine::Color::White());
    ProcessManager manager;
    auto fade = std::make_shared<FadeOutProcess>(1.0f, graphic);
    manager.LaunchProcess(fade);
    manager.PauseProcesses(true);
    // Half of the 1 s duration passes while paused, and alpha still moves from 0 to 0.5.
    manager.UpdateProcesses(0.5f);
    EXPECT_FLOAT_EQ(graphic->color.a, 0.5f);
    manager.UpdateProcesses(0.5f);
    ASSERT_EQ(fade->State(), ProcessState::TERMINATED);

    // The elapsed time is kept across launches.
    graphic->color.a = 0.3f;
    // Clearing the list and moving alpha to 0.3 makes the relaunch's own write visible.
    graphic->writes.clear();
    manager.LaunchProcess(fade);
    // The full second is already used up, so even a 0.1 s pass ends the fade, with a single write
    // of the end alpha.
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(fade->State(), ProcessState::TERMINATED);
    ASSERT_EQ(graphic->writes.size(), 1u);
    EXPECT_FLOAT_EQ(graphic->color.a, 1.0f);
}

TEST(FadeProcessTest, CancelsWhenTheGraphicIsGone) {
    engine::LogCapture log;
    auto graphic = std::make_shared<FakeColorTarget>(engine::Color::White());
    ProcessManager manager;
    auto fade = std::make_shared<FadeInProcess>(2.0f, graphic);
    bool ended = false;
    fade->TerminateCallback.Subscribe([&] { ended = true; });
    manager.LaunchProcess(fade);
    manager.UpdateProcesses(0.5f);
    // The graphic object still exists here but reports itself as gone. The next pass notices this
    // and cancels without writing, so the one write from the first pass remains.
    graphic->alive = false;
    manager.UpdateProcesses(0.5f);

    EXPECT_EQ(fade->State(), ProcessState::CANCELLED);
    EXPECT_EQ(graphic->writes.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "count down Cancel"));
    manager.UpdateProcesses(5.0f);
    // Cancelling is not terminating: the callback stays silent, even after a pass longer than the
    // whole duration.
    EXPECT_FALSE(ended);

    // An absent graphic is the same as a vanished one.
    auto orphan = std::make_shared<FadeOutProcess>(1.0f, nullptr, true);
    // This fade was asked to start from the current alpha but has no graphic to read it from.
    // Building and launching it must still work, and the first pass cancels it.
    manager.LaunchProcess(orphan);
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(orphan->State(), ProcessState::CANCELLED);
}

}  // namespace
