/*
 * Checks how loading a scene by name builds the new objects, wakes them and clears away the old
 * ones. SetUp registers two scenes as builder functions, and the Manager components they create
 * log when they wake, how many managers they can find then, and when they are destroyed. The tests
 * load scenes directly or from within a frame and compare that log with the objects left in the
 * world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using Events = std::vector<std::string>;

// Records its wake with the number of objects of the scene it can find.
class Manager : public Behaviour {
public:
    Manager(Events* events, std::string id) : events_(events), id_(std::move(id)) {}

protected:
    // The count tells whether waking waited for the whole scene: if each object woke as it was
    // added, the first one would see only itself.
    void Awake() override {
        events_->push_back(id_ + " wakes seeing " +
                           std::to_string(FindObjectsOfType<Manager>().size()));
    }
    void OnDestroy() override { events_->push_back(id_ + " destroyed"); }

private:
    Events* events_;
    std::string id_;
};

// Its low order makes it wake before a plain Manager, even though the first scene creates it
// second.
class EarlyManager : public Manager {
public:
    using Manager::Manager;
    int ExecutionOrder() const override { return -100; }
};

class SceneLoadingTest : public test::WorldFixture {
protected:
    void SetUp() override {
        // The builder is only stored here; its objects come into being when the scene is loaded.
        world.AddScene("first", [this] {
            SceneObject::Create("late")->AddComponent<Manager>(&events, "late");
            SceneObject::Create("early")->AddComponent<EarlyManager>(&events, "early");
        });
        world.AddScene("second", [this] {
            SceneObject::Create("other")->AddComponent<Manager>(&events, "other");
        });
    }

    Events events;
};

TEST_F(SceneLoadingTest, ASceneWakesOnceBuiltInExecutionOrder) {
    EXPECT_TRUE(SceneManager::LoadScene("first"));
    EXPECT_EQ(SceneManager::activeSceneName(), "first");
    EXPECT_THAT(events, ElementsAre("early wakes seeing 2", "late wakes seeing 2"));
}

TEST_F(SceneLoadingTest, LoadingReplacesTheSceneButKeepsSurvivorsAndTemplates) {
    world.LoadScene("first");
    SceneObject* survivor = SceneObject::Create("survivor");
    SceneObject* survivorChild = SceneObject::Create("survivor child");
    survivorChild->transform()->SetParent(survivor->transform());
    // Passing a component marks the object it sits on, and the child made above survives along
    // with its parent.
    Object::DontDestroyOnLoad(survivor->AddComponent<Manager>(&events, "survivor"));
    // Held by handle because a handle turns empty when its object is destroyed, while a plain
    // pointer could not be tested after the load.
    const Handle<SceneObject> prefab = SceneObject::CreateTemplate("prefab");
    const Handle<SceneObject> replaced = world.FindObject("late");
    events.clear();

    world.LoadScene("second");
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(prefab);
    EXPECT_EQ(world.FindObject("survivor"), survivor);
    EXPECT_EQ(world.FindObject("survivor child"), survivorChild);
    // The old objects go in creation order, not execution order. The new manager sees 2: itself
    // and the survivor.
    EXPECT_THAT(events, ElementsAre("late destroyed", "early destroyed", "other wakes seeing 2"));
    // The two roots are "other" and "survivor"; neither the survivor's child nor the template is
    // counted.
    EXPECT_EQ(world.RootObjects().size(), 2u);
}

TEST_F(SceneLoadingTest, OnlyRootObjectsCanSurviveALoad) {
    world.LoadScene("first");
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    // The call only logs a warning and leaves child unmarked, so it goes with the next load.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "DontDestroyOnLoad only works for root scene objects"));
    const Handle<SceneObject> handle = child;
    world.LoadScene("second");
    EXPECT_FALSE(handle);
}

TEST_F(SceneLoadingTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    struct Loader : Behaviour {
        explicit Loader(bool* loaded) : loadedDuringUpdate(loaded) {}
        void Update() override {
            SceneManager::LoadScene("second");
            *loadedDuringUpdate = SceneManager::activeSceneName() == "second";
        }
        bool* loadedDuringUpdate;
    };
    world.LoadScene("first");
    // Starts as true so that the check below also fails if Update never runs.
    bool loadedDuringUpdate = true;
    // The Loader sits on an object of the scene it replaces, so it is destroyed by the very load
    // it asks for.
    world.FindObject("late")->AddComponent<Loader>(&loadedDuringUpdate);
    StepFrames(1);
    EXPECT_FALSE(loadedDuringUpdate);
    EXPECT_EQ(SceneManager::activeSceneName(), "second");
    EXPECT_NE(world.FindObject("other"), nullptr);
    EXPECT_EQ(world.FindObject("late"), nullptr);
}

TEST_F(SceneLoadingTest, AnUnknownSceneIsAnErrorAndChangesNothing) {
    world.LoadScene("first");
    EXPECT_FALSE(SceneManager::LoadScene("missing"));
    EXPECT_EQ(SceneManager::activeSceneName(), "first");
    EXPECT_NE(world.FindObject("late"), nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Scene 'missing' couldn't be loaded: no scene of that name was added"));
}

}  // namespace
}  // namespace engine
