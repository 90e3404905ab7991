/*
 * Steps small worlds and checks the order of work within a frame, the lookup of installed systems,
 * the game clock, and which of several worlds is current. For the frame order, a system, a
 * component and two routines append names to one shared list, which is then compared with the
 * expected sequence. The fixture points a global at that list before each of its tests and clears
 * it after tear-down. The tests of assertions and of several worlds build their own worlds without
 * the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world_system.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using Events = std::vector<std::string>;

// The world and the scene object construct the recorders, so the list reaches them through this
// global. It is null outside the fixture's tests, and nothing that records may run then. The death
// test can install a recorder because it never steps a frame.
Events* recorded = nullptr;

class StageRecorder : public WorldSystem {
public:
    explicit StageRecorder(World& world) {
        for (FrameStage stage : {FrameStage::Input, FrameStage::Physics, FrameStage::Tweens,
                                 FrameStage::Render, FrameStage::Gui, FrameStage::EndOfFrame}) {
            world.SubscribeStage(stage, *this);
        }
    }
    void RunStage(FrameStage stage) override {
        // Indexed by the numeric value of the stage, so the names have to stay in the enumerators'
        // order, starting at zero.
        static const char* const kNames[] = {"input",  "physics", "tweens",
                                             "render", "gui",     "end of frame"};
        recorded->push_back(kNames[static_cast<int>(stage)]);
    }
};

Routine NextFrames() {
    for (;;) {
        // Waiting comes before recording, so starting the routine adds no entry by itself; the
        // first one appears when the routine is resumed.
        co_await NextFrame{};
        recorded->push_back("routine");
    }
}

Routine EndsOfFrames() {
    for (;;) {
        co_await WaitForEndOfFrame{};
        recorded->push_back("end-of-frame routine");
    }
}

class Everything : public Behaviour {
protected:
    void Start() override {
        recorded->push_back("Start");
        StartRoutine(NextFrames());
        StartRoutine(EndsOfFrames());
    }
    void Update() override { recorded->push_back("Update"); }
    void LateUpdate() override { recorded->push_back("LateUpdate"); }
    void OnGUI() override { recorded->push_back("OnGUI"); }
};

class WorldTest : public test::WorldFixture {
protected:
    void SetUp() override { recorded = &events; }
    void TearDown() override {
        // The base class tears down while the pointer is still set, so a callback running during
        // that step still has a list to write to.
        test::WorldFixture::TearDown();
        recorded = nullptr;
    }

    Events events;
};

TEST_F(WorldTest, AFrameRunsSystemsAndCallbacksInItsFixedOrder) {
    world.Install<StageRecorder>();
    SceneObject::Create("everything")->AddComponent<Everything>();
    // The first frame also contains Start and the launch of both routines. It is stepped and its
    // events dropped, so that the comparison sees an ordinary frame.
    StepFrames(1);
    events.clear();
    StepFrames(1);
    EXPECT_THAT(events,
                ElementsAre("input", "physics", "Update", "tweens", "routine", "LateUpdate",
                            "render", "gui", "OnGUI", "end of frame", "end-of-frame routine"));
}

TEST_F(WorldTest, ASystemIsFoundOnceInstalled) {
    EXPECT_EQ(world.FindSystem<StageRecorder>(), nullptr);
    StageRecorder& installed = world.Install<StageRecorder>();
    EXPECT_EQ(&world.System<StageRecorder>(), &installed);
    EXPECT_EQ(world.FindSystem<StageRecorder>(), &installed);
}

// No log capture here: the assertion's message has to reach standard error.
TEST(WorldDeathTest, AMissingOrTwiceInstalledSystemAssertsWithAClearMessage) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#endif
    World world;
    // A death test runs its statement in a child process, so this world is unharmed and the
    // install below still works.
    EXPECT_DEATH(world.System<StageRecorder>(), "StageRecorder is not installed in this world");
    world.Install<StageRecorder>();
    EXPECT_DEATH(world.Install<StageRecorder>(), "may be installed only once");
}

TEST_F(WorldTest, GameTimeAdvancesByTheFixedStepOrByWhatTheCallerSays) {
    EXPECT_EQ(Time::frameCount(), 0);
    StepFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);

    // An explicit step applies to that one frame: the clock goes from 1.0 to 1.5, and the next
    // plain step uses the fixed step again.
    world.Step(0.5f);
    EXPECT_NEAR(Time::time(), 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);

    world.SetFixedDeltaTime(0.25f);
    world.Step();
    EXPECT_NEAR(Time::time(), 1.75f, 1e-5f);

    world.SetFixedDeltaTime(0.0f);
    // The rejected zero leaves the earlier step of 0.25 in force.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.25f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "The fixed step must be a positive number of seconds"));
}

// Records which world is current while its own callbacks run.
class CurrentWorldProbe : public Behaviour {
public:
    std::vector<World*>* seen = nullptr;

protected:
    void Update() override { seen->push_back(World::TryCurrent()); }
    void OnDestroy() override { seen->push_back(World::TryCurrent()); }
};

TEST(SeveralWorlds, OneIsCurrentAndEachRunsItsCallbacksAsTheCurrentOne) {
    std::vector<World*> seen;
    auto first = std::make_unique<World>();
    // The probe is created while the first world is current, which is what places it there.
    // Creating the second world any earlier would put it in the wrong one.
    SceneObject::Create("Probe")->AddComponent<CurrentWorldProbe>()->seen = &seen;
    auto second = std::make_unique<World>();
    EXPECT_TRUE(second->isCurrent()) << "a new world becomes current";
    EXPECT_TRUE(Object::FindObjectsOfType<CurrentWorldProbe>().empty())
        << "the second world does not see the first one's objects";

    first->Step();
    EXPECT_EQ(seen, (std::vector<World*>{first.get()}))
        << "stepping a world makes it current for the frame";
    EXPECT_TRUE(second->isCurrent()) << "and hands back after it";

    first->MakeCurrent();
    EXPECT_EQ(&World::Current(), first.get());
    // The third world takes over from the second when it is made and gives the place back when it
    // is destroyed.
    second->MakeCurrent();
    { World third; }
    EXPECT_TRUE(second->isCurrent()) << "the world current before a destroyed one comes back";
    {
        World third;
        // Here the third world has already lost its place when it is destroyed, so its end must
        // not bring the second one back.
        first->MakeCurrent();
    }
    EXPECT_TRUE(first->isCurrent()) << "destroying a world that is not current changes nothing";

    second->MakeCurrent();
    World* const torn = first.get();
    first.reset();
    // The last entry comes from the probe's OnDestroy, which must see its own world although the
    // second one was current just before.
    EXPECT_EQ(seen.back(), torn) << "a world is current while it is torn down";
    EXPECT_TRUE(second->isCurrent());
    second.reset();
    EXPECT_EQ(World::TryCurrent(), nullptr)
        << "the world that was current when the last one was made is gone";
}

}  // namespace
}  // namespace engine
