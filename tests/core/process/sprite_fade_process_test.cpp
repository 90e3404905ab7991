/*
 * Exercises the sprite fade against a fake target, whose list of writes and alive flag let a test
 * see when the fade touches the colour and make the component vanish at a chosen moment. The cases
 * follow a full fade after a delay, a target lost early on, and a target lost just before the last
 * write.
 */
#include "core/process/sprite_fade_process.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/process/process_manager.h"
#include "engine/platform/log_capture.h"
#include "tests/core/process/fake_color_target.h"

namespace {

using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;
using Norvale::Core::Runtime::Process::SpriteFadeProcess;
using process_test::FakeColorTarget;

TEST(SpriteFadeProcessTest, TurnsTheTintWhiteWhileFadingAfterItsDelay) {
    auto sprite = std::make_shared<FakeColorTarget>(engine::Color(1.0f, 0.5f, 0.25f, 0.8f));
    ProcessManager manager;
    auto fade = std::make_shared<SpriteFadeProcess>();
    int completions = 0;
    fade->SetInfo(sprite, 0.0f, 2.0f, 0.5f, [&] { ++completions; });
    manager.LaunchProcess(fade);
    // Has no effect on the fade: the updates below still count towards its delay and its duration.
    manager.PauseProcesses(true);

    manager.UpdateProcesses(0.5f);  // ends the delay, writes nothing
    EXPECT_TRUE(sprite->writes.empty());
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(sprite->color, engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
    // Alpha goes on from 0.6 to 0.4, 0.2 and 0. Five updates of 0.5 make 2.5 seconds, the delay of
    // 0.5 plus the duration of 2.
    for (int pass = 0; pass < 3; ++pass) {
        manager.UpdateProcesses(0.5f);
    }
    EXPECT_EQ(fade->State(), ProcessState::TERMINATED);
    EXPECT_EQ(sprite->color, engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(completions, 1);
}

TEST(SpriteFadeProcessTest, CancelsWhenTheRendererIsGone) {
    engine::LogCapture log;
    auto sprite = std::make_shared<FakeColorTarget>(engine::Color::White());
    ProcessManager manager;
    auto fade = std::make_shared<SpriteFadeProcess>();
    int completions = 0;
    bool callback = false;
    fade->SetInfo(sprite, 0.0f, 1.0f, 0.0f, [&] { ++completions; });
    fade->TerminateCallback.Subscribe([&] { callback = true; });
    manager.LaunchProcess(fade);
    // The test still holds the object, so this flag is the one sign that the component is gone.
    sprite->alive = false;
    manager.UpdateProcesses(0.5f);

    EXPECT_EQ(fade->State(), ProcessState::CANCELLED);
    EXPECT_TRUE(sprite->writes.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "count down Cancel"));
    // A step far longer than the fade changes nothing once it is cancelled: neither the completion
    // nor the terminate callback runs.
    manager.UpdateProcesses(5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(callback);
}

TEST(SpriteFadeProcessTest, ARendererGoneAtTheLastWriteStillCompletesOnceAndIsDropped) {
    engine::LogCapture log;
    auto sprite = std::make_shared<FakeColorTarget>(engine::Color::White());
    ProcessManager manager;
    auto fade = std::make_shared<SpriteFadeProcess>();
    int completions = 0;
    fade->SetInfo(sprite, 0.0f, 1.0f, 0.0f, [&] { ++completions; });
    manager.LaunchProcess(fade);
    manager.UpdateProcesses(0.5f);
    sprite->alive = false;
    // The first of these updates brings the fade to its full second with the target gone. The
    // completion runs once although the state ends as CANCELLED, and the other three updates add
    // neither a completion nor a log entry.
    for (int pass = 0; pass < 4; ++pass) {
        manager.UpdateProcesses(0.5f);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fade->State(), ProcessState::CANCELLED);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1);
}

}  // namespace
