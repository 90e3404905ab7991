/*
 * Runs a two-second fade on a real image component through a ProcessManager, then destroys the
 * image's scene object partway and checks that the fade cancels itself.
 */
#include "core/process/graphic_color_target.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/process/fade_in_process.h"
#include "core/process/process_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "tests/support/world_fixture.h"

namespace {

using Norvale::Core::Runtime::Process::FadeInProcess;
using Norvale::Core::Runtime::Process::GraphicColorTarget;
using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;

using GraphicColorTargetTest = engine::test::WorldFixture;

TEST_F(GraphicColorTargetTest, AFadeDrivesAnImageUntilItIsDestroyed) {
    auto* image = engine::SceneObject::Create("Image")->AddComponent<engine::Image>();
    image->color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    ProcessManager manager;
    auto fade = std::make_shared<FadeInProcess>(2.0f, GraphicColorTarget::Of(image), true);
    manager.LaunchProcess(fade);
    manager.UpdateProcesses(0.5f);
    // A quarter of the two seconds has passed, so alpha is 1 - 0.5 / 2 = 0.75, while red, green
    // and blue keep the image's own values.
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 0.75f));
    EXPECT_TRUE(image->verticesDirty());

    engine::Object::Destroy(image->sceneObject());
    // No frame runs between Destroy and this update, so the target has to count as gone at once.
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(fade->State(), ProcessState::CANCELLED);
}

}  // namespace
