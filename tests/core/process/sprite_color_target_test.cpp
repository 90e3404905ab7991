/*
 * Fades a real sprite renderer through a ProcessManager, then destroys its scene object and checks
 * that the fade cancels without reporting completion.
 */
#include "core/process/sprite_color_target.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/process/process_manager.h"
#include "core/process/sprite_fade_process.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace {

using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;
using Norvale::Core::Runtime::Process::SpriteColorTarget;
using Norvale::Core::Runtime::Process::SpriteFadeProcess;

using SpriteColorTargetTest = engine::test::WorldFixture;

TEST_F(SpriteColorTargetTest, AFadeDrivesASpriteRendererUntilItsObjectIsDestroyed) {
    auto* sprite = engine::SceneObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
    ProcessManager manager;
    auto fade = std::make_shared<SpriteFadeProcess>();
    int completions = 0;
    // With a delay of 0 the first update already fades.
    fade->SetInfo(SpriteColorTarget::Of(sprite), 0.0f, 2.0f, 0.0f, [&] { ++completions; });
    manager.LaunchProcess(fade);
    manager.UpdateProcesses(0.5f);
    // After 0.5 of 2 seconds a quarter of the way from 0.8 to 0 is done: 0.8 * 0.75 = 0.6.
    EXPECT_EQ(sprite->color, engine::Color(1.0f, 1.0f, 1.0f, 0.6f))
        << "fades from the renderer's own alpha, tint turned white";

    engine::Object::Destroy(sprite->sceneObject());
    // Cancels in the first update after Destroy, before any frame has been stepped.
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(fade->State(), ProcessState::CANCELLED);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "count down Cancel"));
    // Neither a stepped frame nor a further update brings the completion call after the cancel.
    StepFrames(1);
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
