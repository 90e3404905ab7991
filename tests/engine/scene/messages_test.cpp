/*
 * Checks calling a component's operations by name, on one object or down a whole tree. Listener
 * registers two operations and notes each call with the name of its object, and the tests send
 * messages into a small hierarchy and compare the notes. Sends that reach no receiver or carry an
 * unsuitable argument are checked through the error log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Listener : public Behaviour {
public:
    void OnFastInstantiate() { calls.push_back(name() + " instantiate"); }
    void Take(int amount) { calls.push_back(name() + " took " + std::to_string(amount)); }

    // Shared by all listeners, so that one list shows the order of calls across objects.
    static std::vector<std::string> calls;
};

std::vector<std::string> Listener::calls;

// The text given here is the name a message is matched against, and Take's int parameter decides
// which argument it accepts.
const auto kListenerFields = [](auto& type) {
    type.Operation("OnFastInstantiate", &Listener::OnFastInstantiate)
        .Operation("Take", &Listener::Take);
};

void RegisterTestTypes() {
    RegisterComponent<Listener>("MessagesListener", kListenerFields);
}

class MessagesTest : public test::WorldFixture {
protected:
    // root -> child -> grandchild, with a listener on each, and an inactive
    // listener child under root.
    void SetUp() override {
        RegisterTestTypes();
        // The list is static and outlives each test, so calls left by an earlier one would
        // otherwise be counted here.
        Listener::calls.clear();
        root = SceneObject::Create("root");
        child = SceneObject::Create("child");
        SceneObject* grandchild = SceneObject::Create("grandchild");
        SceneObject* sleeping = SceneObject::Create("sleeping");
        child->transform()->SetParent(root->transform());
        grandchild->transform()->SetParent(child->transform());
        sleeping->transform()->SetParent(root->transform());
        sleeping->SetActive(false);
        for (SceneObject* object : {root, child, grandchild, sleeping}) {
            object->AddComponent<Listener>();
        }
        // Gets no Listener, so messages sent to it find no receiver.
        quiet = SceneObject::Create("quiet");
    }

    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    SceneObject* quiet = nullptr;
};

TEST_F(MessagesTest, SendMessageCallsTheObjectsOwnReceivers) {
    child->SendMessage("OnFastInstantiate");
    child->SendMessage("Take", 5);
    EXPECT_THAT(Listener::calls, ElementsAre("child instantiate", "child took 5"));
}

TEST_F(MessagesTest, BroadcastMessageReachesActiveDescendantsInHierarchyOrder) {
    root->BroadcastMessage("OnFastInstantiate");
    // A parent comes before its children, and the inactive "sleeping" is passed over although it
    // has a Listener.
    EXPECT_THAT(Listener::calls,
                ElementsAre("root instantiate", "child instantiate", "grandchild instantiate"));
}

TEST_F(MessagesTest, AMissingReceiverIsAnErrorOnlyWhenOneIsRequired) {
    quiet->SendMessage("OnFastInstantiate");
    quiet->BroadcastMessage("OnFastDestroy");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage OnFastInstantiate has no receiver!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BroadcastMessage OnFastDestroy has no receiver!"));

    // The two errors above would otherwise spoil the count below.
    log.Clear();
    quiet->SendMessage("OnFastInstantiate", SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MessagesTest, AnInactiveObjectReceivesNothing) {
    // The Listener is still on the object, but while it is inactive the send is reported as having
    // no receiver.
    child->SetActive(false);
    child->SendMessage("OnFastInstantiate");
    EXPECT_THAT(Listener::calls, ElementsAre());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage OnFastInstantiate has no receiver!"));
}

TEST_F(MessagesTest, AnArgumentOfTheWrongTypeIsAnError) {
    // Built as std::string because a bare literal would be a pointer to characters.
    child->SendMessage("Take", std::string("five"));
    child->SendMessage("Take");
    // A mismatched or missing argument stops the call altogether; no default value is passed to
    // Take.
    EXPECT_THAT(Listener::calls, ElementsAre());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Operation Take of MessagesListener takes integer, not string"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Operation Take of MessagesListener takes integer, and none was given"));
}

}  // namespace

}  // namespace engine
