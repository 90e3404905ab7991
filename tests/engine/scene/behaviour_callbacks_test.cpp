/*
 * Checks that the frame callbacks of a behaviour class are worked out from its type and that a
 * frame still calls each one a class defines. One test compares the flags reported for each class,
 * and the others step real frames and compare the calls made. The behaviours append to one global
 * list, which a frame test has to clear before the frame it compares.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/behaviour_callbacks.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// Lives as long as the program, so entries from an earlier test or frame stay until they are
// cleared.
std::vector<std::string> calls;

class Silent : public Behaviour {};

class Mover : public Behaviour {
protected:
    void Update() override { calls.push_back("Mover.Update"); }
};

class LateMover final : public Mover {
protected:
    void LateUpdate() override { calls.push_back("LateMover.LateUpdate"); }
};

// Overrides its callbacks privately, which the probe cannot see through.
class Secretive : public Behaviour {
private:
    void OnGUI() override { calls.push_back("Secretive.OnGUI"); }
};

class InheritsMover : public Mover {};

// Updates and moves late, and may switch another behaviour off in its update.
class Named : public Behaviour {
public:
    std::string label;
    Behaviour* disableInUpdate = nullptr;

protected:
    void Update() override {
        calls.push_back(label + ".Update");
        if (disableInUpdate != nullptr) {
            // The pointer is emptied before the call, so the target is switched off once and a
            // test can enable it again without the next update undoing that.
            std::exchange(disableInUpdate, nullptr)->SetEnabled(false);
        }
    }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
};

class OnlyLate : public Behaviour {
protected:
    void LateUpdate() override { calls.push_back("OnlyLate.LateUpdate"); }
};

TEST(BehaviourCallbacks, AClassReportsTheCallbacksItOrItsBasesDefine) {
    EXPECT_EQ(BehaviourCallbacksOf<Silent>(), 0);
    EXPECT_EQ(BehaviourCallbacksOf<Mover>(), kUpdateCallback);
    EXPECT_EQ(BehaviourCallbacksOf<InheritsMover>(), kUpdateCallback);
    // LateMover has no OnGUI, but it is final and the full set is reported for it. Reporting too
    // much costs an empty call, whereas reporting too little would lose a callback.
    EXPECT_EQ(BehaviourCallbacksOf<LateMover>(), kAllBehaviourCallbacks);
    // Only the GUI bit is compared, as a private override may make the answer wider than what the
    // class defines.
    EXPECT_EQ(BehaviourCallbacksOf<Secretive>() & kGuiCallback, kGuiCallback);
    EXPECT_EQ(BehaviourCallbacksOf<Transform>(), 0);
}

using BehaviourCallbacksFrame = test::WorldFixture;

TEST_F(BehaviourCallbacksFrame, SkippingUndefinedCallbacksStillCallsEveryDefinedOne) {
    calls.clear();
    SceneObject* object = SceneObject::Create("walker");
    object->AddComponent<Silent>();
    object->AddComponent<InheritsMover>();
    object->AddComponent<LateMover>();
    object->AddComponent<Secretive>();
    StepFrames(1);
    // The two Mover.Update entries come from InheritsMover and LateMover, which share the
    // inherited method.
    EXPECT_EQ(calls, (std::vector<std::string>{"Mover.Update", "Mover.Update",
                                               "LateMover.LateUpdate", "Secretive.OnGUI"}));
}

// Each callback keeps its own list, so a behaviour sits at a different place
// in each; leaving and joining must touch its own entry in every one.
TEST_F(BehaviourCallbacksFrame, ABehaviourLeavesAndRejoinsEveryCallbacksListInOrder) {
    SceneObject* object = SceneObject::Create("crowd");
    Named* first = object->AddComponent<Named>();
    first->label = "first";
    object->AddComponent<OnlyLate>();
    Named* second = object->AddComponent<Named>();
    second->label = "second";
    StepFrames(1);

    calls.clear();
    // The second behaviour is disabled before its own turn in the same frame, so neither its
    // Update nor its LateUpdate may run.
    first->disableInUpdate = second;
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "first.LateUpdate",
                                               "OnlyLate.LateUpdate"}));

    calls.clear();
    // On rejoining, it must come after "first" in the update list and after OnlyLate in the late
    // one, as when it was added.
    second->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "second.Update", "first.LateUpdate",
                                               "OnlyLate.LateUpdate", "second.LateUpdate"}));
}

}  // namespace
}  // namespace engine
