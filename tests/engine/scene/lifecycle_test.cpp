/*
 * Pins down when and in which order components receive their lifecycle callbacks. Recorder and the
 * two switch classes append a line to a shared list for each callback, and the tests change the
 * scene or step frames, then take the list and compare it exactly. Because taking it also empties
 * it, each check covers just what happened since the previous one. Some checks come before any
 * frame is stepped, which shows that those callbacks run inside the call that caused them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using Events = std::vector<std::string>;

// Turns each callback into the text "id.Callback", so one list shows the order across several
// components.
class Recorder : public Behaviour {
public:
    // The list is borrowed, not owned, and is written to right up to OnDestroy.
    Recorder(Events* events, std::string id) : events_(events), id_(std::move(id)) {}

    // Lets a test run its own code in the middle of the update phase. It is empty by default, and
    // calling an empty std::function throws, hence the check in Update.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        // Recorded before the hook runs, so whatever the hook causes appears after this entry.
        Record("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnGUI() override { Record("OnGUI"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& event) { events_->push_back(id_ + "." + event); }

    Events* events_;
    std::string id_;
};

// The order is a template parameter, so a test can write it where it adds the component, as in
// OrderedRecorder<-10>.
template <int Order>
class OrderedRecorder : public Recorder {
public:
    using Recorder::Recorder;
    int ExecutionOrder() const override { return Order; }
};

// Plain components hear enable and disable too, whether the override is
// private or on a class nobody can derive from.
class PrivateSwitch : public Component {
public:
    explicit PrivateSwitch(Events* events) : events_(events) {}

private:
    // Uses name(), which the expected lists show to be the name of the object, so no separate id
    // is needed.
    void OnEnable() override { events_->push_back(name() + ".OnEnable"); }
    void OnDisable() override { events_->push_back(name() + ".OnDisable"); }

    Events* events_;
};

// The ".final" in its events tells them apart from those of a PrivateSwitch on the same object.
class FinalSwitch final : public Component {
public:
    explicit FinalSwitch(Events* events) : events_(events) {}

protected:
    void OnEnable() override { events_->push_back(name() + ".final.OnEnable"); }
    void OnDisable() override { events_->push_back(name() + ".final.OnDisable"); }

private:
    Events* events_;
};

class LifecycleTest : public test::WorldFixture {
protected:
    // Without an object it makes a new one named after the id. If the object is active, Awake and
    // OnEnable are already in the list when this returns.
    Recorder* Add(const std::string& id, SceneObject* object = nullptr) {
        object = object ? object : SceneObject::Create(id);
        return object->AddComponent<Recorder>(&events, id);
    }

    // Hands over the events so far and leaves an empty list behind.
    Events Take() { return std::exchange(events, {}); }

    Events events;
};

TEST_F(LifecycleTest, WakesAtOnceThenStartsBeforeTheFirstUpdateOnly) {
    Add("a");
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    StepFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"));
    StepFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate", "a.OnGUI"));
}

TEST_F(LifecycleTest, EachCallbackRunsByExecutionOrderThenCreationOrder) {
    SceneObject::Create("a")->AddComponent<OrderedRecorder<0>>(&events, "a");
    SceneObject::Create("b")->AddComponent<OrderedRecorder<-10>>(&events, "b");
    SceneObject::Create("c")->AddComponent<OrderedRecorder<0>>(&events, "c");
    SceneObject::Create("d")->AddComponent<OrderedRecorder<5>>(&events, "d");
    // Throws away the events from waking, which came as each component was added and not in
    // execution order.
    Take();
    StepFrames(1);
    // Each phase finishes for all four components before the next begins. Within a phase -10 comes
    // before 0 and 0 before 5, while a and c, both 0, keep the order in which they were created.
    EXPECT_THAT(Take(), ElementsAre("b.Start", "a.Start", "c.Start", "d.Start",  //
                                    "b.Update", "a.Update", "c.Update", "d.Update", "b.LateUpdate",
                                    "a.LateUpdate", "c.LateUpdate", "d.LateUpdate", "b.OnGUI",
                                    "a.OnGUI", "c.OnGUI", "d.OnGUI"));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutASecondStart) {
    Recorder* recorder = Add("a");
    StepFrames(1);
    Take();
    recorder->sceneObject()->SetActive(false);
    // The frame passes while the object is inactive, to show that it brings no Update, LateUpdate
    // or OnGUI.
    StepFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
    recorder->sceneObject()->SetActive(true);
    StepFrames(1);
    // Start is missing here because it already ran in the first frame.
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Update", "a.LateUpdate", "a.OnGUI"));
}

TEST_F(LifecycleTest, SwitchingReachesPlainComponentsOnLoneObjectsAndInTrees) {
    SceneObject* lone = SceneObject::Create("lone");
    lone->AddComponent<PrivateSwitch>(&events);
    lone->AddComponent<FinalSwitch>(&events);
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<PrivateSwitch>(&events);
    EXPECT_THAT(Take(), ElementsAre("lone.OnEnable", "lone.final.OnEnable", "child.OnEnable"));

    // The lone object is switched directly, while child is reached only through its parent.
    lone->SetActive(false);
    parent->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("lone.OnDisable", "lone.final.OnDisable", "child.OnDisable"));
    lone->SetActive(true);
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("lone.OnEnable", "lone.final.OnEnable", "child.OnEnable"));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenButKeepsTheirOwnFlag) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child");
    SceneObject* hidden = SceneObject::Create("hidden");
    child->transform()->SetParent(parent->transform());
    hidden->transform()->SetParent(parent->transform());
    // Switched off before its Recorder is added, so hidden adds nothing to the first list.
    hidden->SetActive(false);
    Add("child", child);
    Add("hidden", hidden);
    EXPECT_THAT(Take(), ElementsAre("child.Awake", "child.OnEnable"));

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The object's own flag is separate from the state that results from its parents.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable"));

    parent->SetActive(true);
    // Only child comes back: hidden's own flag is still off, so an active parent does not wake it.
    EXPECT_THAT(Take(), ElementsAre("child.OnEnable"));
    EXPECT_FALSE(hidden->activeInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    SceneObject* inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    Recorder* recorder = Add("a");
    Take();
    // No frame is stepped in this test, so the callbacks must come from SetParent itself.
    recorder->transform()->SetParent(inactive->transform());
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
    recorder->transform()->SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable"));
}

TEST_F(LifecycleTest, AComponentOnAnInactiveObjectWakesWhenTheObjectFirstBecomesActive) {
    SceneObject* object = SceneObject::Create("a");
    object->SetActive(false);
    Add("a", object);
    // Shows that the passing of a frame does not wake a component on an inactive object.
    StepFrames(1);
    EXPECT_THAT(Take(), ElementsAre());
    object->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(LifecycleTest, ADisabledBehaviourWakesButNeitherEnablesNorStartsUntilEnabled) {
    SceneObject* object = SceneObject::Create("a");
    // The object has to be inactive first. On an active one, Add would bring OnEnable before
    // SetEnabled(false) could prevent it.
    object->SetActive(false);
    Recorder* recorder = Add("a", object);
    recorder->SetEnabled(false);
    object->SetActive(true);
    StepFrames(1);
    // Awake depends on the object being active, whereas OnEnable and Start also need the behaviour
    // to be enabled.
    EXPECT_THAT(Take(), ElementsAre("a.Awake"));
    recorder->SetEnabled(true);
    StepFrames(1);
    EXPECT_THAT(Take(),
                ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"));
}

TEST_F(LifecycleTest, DestructionDisablesAndDestroysAtOnceAndEndsTheCallbacks) {
    Recorder* recorder = Add("a");
    StepFrames(1);
    Take();
    Object::Destroy(recorder->sceneObject());
    // Both events are there before another frame runs, with OnDisable ahead of OnDestroy.
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    StepFrames(2);
    EXPECT_THAT(Take(), ElementsAre());
}

TEST_F(LifecycleTest, ObjectsMadeDuringAnUpdateStartNextFrameAndDestroyedOnesAreSkippedAtOnce) {
    Recorder* first = Add("first");
    Recorder* doomed = Add("doomed");
    first->onUpdate = [this, doomed] {
        // The hook runs in each Update, so this limits it to the first frame. In the second,
        // doomed would already be a dangling pointer and another "late" would be added.
        if (Time::frameCount() == 1) {
            Object::Destroy(doomed->sceneObject());
            Add("late");
        }
    };
    Take();
    StepFrames(1);
    // The hook runs inside first's Update. The doomed object has started but is gone before its
    // own turn, so "doomed.Update" is missing. The new object wakes at once but gets no Start,
    // Update, LateUpdate or OnGUI in this frame.
    EXPECT_THAT(Take(), ElementsAre("first.Start", "doomed.Start", "first.Update",
                                    "doomed.OnDisable", "doomed.OnDestroy", "late.Awake",
                                    "late.OnEnable", "first.LateUpdate", "first.OnGUI"));
    StepFrames(1);
    // The late object starts before any Update of this frame, then takes its place behind first in
    // each phase.
    EXPECT_THAT(Take(), ElementsAre("late.Start", "first.Update", "late.Update", "first.LateUpdate",
                                    "late.LateUpdate", "first.OnGUI", "late.OnGUI"));
}

// Uses no fixture, because the test has to end the World itself and look at the events afterwards.
TEST(WorldTeardownTest, DisablesAndDestroysWhatIsLeft) {
    // Declared outside the inner scope so that it outlives the World, whose destruction still
    // writes to it.
    Events events;
    {
        World world;
        SceneObject::Create("a")->AddComponent<Recorder>(&events, "a");
        // Drops Awake and OnEnable, leaving only what the end of the World causes.
        events.clear();
    }
    EXPECT_THAT(events, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

}  // namespace
}  // namespace engine
