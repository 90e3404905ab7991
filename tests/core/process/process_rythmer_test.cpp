/*
 * Checks the component that owns a ProcessManager and advances it as the world steps. The fixture
 * launches one probe in that manager, and the tests read the probe's journal to see which time
 * steps arrived. They also cover switching engine time off and on, destroying the component and
 * creating it by name.
 */
#include "core/process/process_rythmer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/process/process_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "tests/core/process/probe_process.h"
#include "tests/support/world_fixture.h"

namespace {

using Norvale::Core::Runtime::Process::ProcessRythmer;
using process_test::ProbeProcess;

class ProcessRythmerTest : public engine::test::WorldFixture {
protected:
    ProcessRythmerTest() {
        // Needed for the last test, which adds the component by its type name.
        Norvale::Core::Runtime::Process::RegisterProcessTypes();
        rythmer = engine::SceneObject::Create("Rythmer")->AddComponent<ProcessRythmer>();
        probe = std::make_shared<ProbeProcess>("P", journal);
        rythmer->ProcessManager().LaunchProcess(probe);
        // Removes the OnBegin entry left by the launch, so the tests see updates alone.
        journal.clear();
    }

    ProcessRythmer* rythmer = nullptr;
    std::vector<std::string> journal;
    std::shared_ptr<ProbeProcess> probe;
};

TEST_F(ProcessRythmerTest, AdvancesItsManagerByEachFramesScaledTime) {
    world.Step(2.0f);
    world.Step(3.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Update(2)", "P.Update(3)"}));
}

TEST_F(ProcessRythmerTest, WithoutEngineTimeOnlyItsOwnerAdvancesIt) {
    rythmer->useEngineTime = false;
    world.Step(2.0f);
    world.Step(2.0f);
    EXPECT_TRUE(journal.empty());
    rythmer->ProcessManager().UpdateProcesses(5.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"P.Update(5)"});

    rythmer->useEngineTime = true;
    world.Step(3.0f);
    // The two frames stepped while engine time was off are not made up for: the next update
    // carries just its own 3 seconds.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Update(5)", "P.Update(3)"}));
}

TEST_F(ProcessRythmerTest, DestroyedItDropsItsProcessesWithoutEndingThem) {
    engine::Object::Destroy(rythmer->sceneObject());
    world.Step(1.0f);
    EXPECT_TRUE(journal.empty());
    // The remaining owner is the fixture's own pointer, so the manager's share is gone, and the
    // empty journal shows that no OnTerminate ran.
    EXPECT_EQ(probe.use_count(), 1);
}

TEST_F(ProcessRythmerTest, ScenesCanCreateItWithEngineTimeOn) {
    auto* made = dynamic_cast<ProcessRythmer*>(
        engine::SceneObject::Create("FromScene")->AddComponent("ProcessRythmer"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->useEngineTime);
}

}  // namespace
