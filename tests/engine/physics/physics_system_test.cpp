/*
 * Drives the physics system through whole frames and direct queries. For trigger contacts, Volume
 * builds a box with a recorder, the recorders write to one shared list, and Step returns what a
 * single frame added to it, so tests compare both the calls and their order. Contact counts are
 * also read between frames to show when pairs are dropped. The Synchronisation tests change
 * transforms, layers and shapes, then check when queries notice and how a pose that is not finite
 * is handled.
 */
#include "engine/physics/physics_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// Writes every trigger call it gets as "<own object> enter|exit <other>".
class TriggerRecorder : public Behaviour {
public:
    // Not owned, and has to be set before the first callback, since Record does not check for
    // null. Volume sets it right after adding the component.
    std::vector<std::string>* events = nullptr;

    void OnTriggerEnter(Collider& other) override { Record("enter", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }

private:
    void Record(const char* what, Collider& other) {
        events->push_back(name() + " " + what + " " + other.name());
    }
};

class TriggerContacts : public test::WorldFixture {
protected:
    // Boxes keep their default size, one unit a side, so two volumes on the same line overlap
    // while their centres are less than 1 apart.
    SceneObject* Volume(const std::string& name, Vector3 position, bool isTrigger = true) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->isTrigger = isTrigger;
        object->AddComponent<TriggerRecorder>()->events = &events;
        return object;
    }

    // Steps one frame and hands back what it dispatched.
    std::vector<std::string> Step() {
        // Drops the earlier frames' calls, so an empty result means this frame dispatched nothing.
        events.clear();
        StepFrames(1);
        return events;
    }

    PhysicsSystem& physics() { return world.System<PhysicsSystem>(); }

    // Shared by all recorders of a test, which is what makes the order of calls between objects
    // visible.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TriggerContacts, EnterOnTheFirstOverlappingFrameAndExitOnTheFirstApart) {
    Volume("Door", {0, 0, 0});
    SceneObject* walker = Volume("Walker", {5, 0, 0}, false);

    EXPECT_EQ(Step(), Events{});
    // Centres 0.8 apart overlap by 0.2. The later move to 0.5 keeps the overlap and must stay
    // silent; 1.2 leaves a gap of 0.2 and ends it.
    walker->transform()->SetPosition({0.8f, 0, 0});
    EXPECT_EQ(Step(), (Events{"Door enter Walker", "Walker enter Door"}));
    walker->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Step(), Events{});
    walker->transform()->SetPosition({1.2f, 0, 0});
    EXPECT_EQ(Step(), (Events{"Door exit Walker", "Walker exit Door"}));
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerContacts, ExitsGoBeforeEntersAndPairsGoInCreationOrder) {
    Volume("Left", {-3, 0, 0});
    Volume("Right", {3, 0, 0});
    SceneObject* walker = Volume("Walker", {-3, 0, 0}, false);
    SceneObject* ghost = Volume("Ghost", {-3, 0, 0});
    // Settles the starting contacts, so the next step reports only what the moves change.
    Step();

    walker->transform()->SetPosition({3, 0, 0});
    ghost->transform()->SetPosition({3, 0, 0});
    // Both sides of a pair are called before the next pair, the older object first. Walker and
    // Ghost also overlap each other, but they moved together, so their pair goes on without a
    // call.
    EXPECT_EQ(Step(), (Events{"Left exit Walker", "Walker exit Left", "Left exit Ghost",
                              "Ghost exit Left", "Right enter Walker", "Walker enter Right",
                              "Right enter Ghost", "Ghost enter Right"}));
}

TEST_F(TriggerContacts, OnlyPairsWithATriggerWhoseLayersMayMeet) {
    SceneObject* wall = Volume("Wall", {0, 0, 0}, false);
    SceneObject* crate = Volume("Crate", {0.5f, 0, 0}, false);
    EXPECT_EQ(Step(), Events{});

    wall->SetLayer(8);
    crate->SetLayer(9);
    // The pair now has a trigger, so only the ignored layers keep it from entering.
    crate->GetComponent<BoxCollider>()->isTrigger = true;
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_EQ(Step(), Events{});
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));

    // Names the layers in the other order, which must lift the same rule. Nothing has moved, so
    // the enter comes from the rule change alone.
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_EQ(Step(), (Events{"Wall enter Crate", "Crate enter Wall"}));
}

TEST_F(TriggerContacts, TwoTriggersMakeOnePair) {
    Volume("A", {0, 0, 0});
    Volume("B", {0.5f, 0, 0});
    EXPECT_EQ(Step(), (Events{"A enter B", "B enter A"}));
    EXPECT_EQ(physics().contactCount(), 1);
}

TEST_F(TriggerContacts, BehavioursGetTheCallsWhetherOrNotEnabled) {
    SceneObject* spikes = Volume("Spikes", {0, 0, 0});
    // Disables only the recorder; the collider stays enabled, so the pair still forms.
    spikes->GetComponent<TriggerRecorder>()->SetEnabled(false);
    Volume("Walker", {0.5f, 0, 0}, false);
    EXPECT_EQ(Step(), (Events{"Spikes enter Walker", "Walker enter Spikes"}));
}

// One way for an object to drop out of physics and the way back. `comeBack` is null when there is
// none, as after destruction.
struct LeaveCase {
    const char* name;
    void (*leave)(SceneObject&);
    void (*comeBack)(SceneObject&);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeavingTheScene : public TriggerContacts, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheScene, DropsThePairWithoutAnExitAndEntersAfreshOnReturn) {
    Volume("Laser", {0, 0, 0});
    SceneObject* walker = Volume("Walker", {0.5f, 0, 0}, false);
    Step();

    GetParam().leave(*walker);
    // Checked before any step: the pair goes at the moment of leaving, not on the next frame.
    EXPECT_EQ(physics().contactCount(), 0);
    EXPECT_EQ(Step(), Events{});
    EXPECT_EQ(Step(), Events{});
    if (GetParam().comeBack != nullptr) {
        GetParam().comeBack(*walker);
        // The walker never moved, so this enter shows that the old pair was forgotten rather than
        // resumed.
        EXPECT_EQ(Step(), (Events{"Laser enter Walker", "Walker enter Laser"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheScene,
    ::testing::Values(
        LeaveCase{"ColliderDisabled",
                  [](SceneObject& o) { o.GetComponent<Collider>()->SetEnabled(false); },
                  [](SceneObject& o) { o.GetComponent<Collider>()->SetEnabled(true); }},
        LeaveCase{"ObjectDeactivated", [](SceneObject& o) { o.SetActive(false); },
                  [](SceneObject& o) { o.SetActive(true); }},
        LeaveCase{"ObjectDestroyed", [](SceneObject& o) { Object::Destroy(&o); }, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

// Kills whatever enters it, the way a saw does.
class Killer : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Object::Destroy(other.sceneObject()); }
};

TEST_F(TriggerContacts, ACallbackThatDestroysTheOtherObjectEndsThatPairsCalls) {
    SceneObject* saw = Volume("Saw", {0, 0, 0});
    // Added after the recorder that Volume attaches, so the recorder notes each visitor before
    // this destroys it.
    saw->AddComponent<Killer>();
    Volume("Walker", {0.5f, 0, 0}, false);
    Volume("Bystander", {-0.5f, 0, 0}, false);

    // The saw's recorder hears the walker, then its killer destroys it: the
    // walker's own behaviours are not called, and the next pair still runs.
    EXPECT_EQ(Step(), (Events{"Saw enter Walker", "Saw enter Bystander"}));
    // The bystander was destroyed in its turn too, which is why it recorded no enter of its own
    // either.
    EXPECT_EQ(physics().contactCount(), 0);
    EXPECT_EQ(Step(), Events{});
}

// Every pair of a crowd overlaps; leaving costs each collider nothing per
// pair, and the pairs it leaves are gone at once, without exits.
TEST_F(TriggerContacts, ACrowdOfOverlappingTriggersEntersOnceAndLeavesWithoutExits) {
    constexpr int kCrowd = 300;
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        // The last centre is only 0.299 from the first, so every unit box overlaps every other.
        crowd.push_back(Volume("V" + std::to_string(i), {0.001f * i, 0, 0}));
    }
    // Each of the 300 * 299 / 2 = 44850 pairs calls both sides, 89700 calls in all.
    EXPECT_EQ(Step().size(), std::size_t{kCrowd * (kCrowd - 1)});
    EXPECT_EQ(physics().contactCount(), kCrowd * (kCrowd - 1) / 2);

    for (int i = 0; i < kCrowd; i += 2) {
        Object::Destroy(crowd[i]);
    }
    constexpr int kLeft = kCrowd / 2;
    // Of 150 colliders left, 150 * 149 / 2 = 11175 pairs remain; the other 33675 are gone before
    // the next step and send no exits.
    EXPECT_EQ(physics().contactCount(), kLeft * (kLeft - 1) / 2);
    EXPECT_EQ(Step(), Events{});
    for (int i = 1; i < kCrowd; i += 2) {
        crowd[i]->GetComponent<Collider>()->SetEnabled(false);
    }
    EXPECT_EQ(physics().contactCount(), 0);
    // Only these two return, so exactly one pair enters, even though the rest of the odd-numbered
    // objects still exist with disabled colliders.
    crowd[1]->GetComponent<Collider>()->SetEnabled(true);
    crowd[3]->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Step(), (Events{"V1 enter V3", "V3 enter V1"}));
}

class Synchronisation : public test::WorldFixture {};

// A parent and child each scaled 1e37 place the child's box at infinite
// size and a NaN centre; one far out at -1.8e38 is finite but at the edge of
// float. Neither may hide the ordinary wall, and the one that is not finite
// is left out of every query with one warning, not one a frame.
TEST_F(Synchronisation, APoseThatIsNotFiniteLeavesQueriesWithOneWarning) {
    SceneObject* wall = SceneObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    SceneObject* far = SceneObject::Create("Far");
    far->transform()->SetPosition({-1.8e38f, 0, 0});
    far->AddComponent<BoxCollider>();
    SceneObject* giant = SceneObject::Create("Giant");
    giant->transform()->SetLocalScale({1e37f, 1e37f, 1e37f});
    SceneObject* child = SceneObject::Create("GiantChild");
    child->transform()->SetParent(giant->transform(), false);
    // The two scales multiply to 1e74, far above the float limit of about 3.4e38, so the child's
    // world size overflows to infinity. Either scale alone would still be finite.
    child->transform()->SetLocalScale({1e37f, 1e37f, 1e37f});
    child->AddComponent<BoxCollider>()->isTrigger = true;

    const auto near = [] {
        std::vector<std::string> names;
        for (Collider* collider : Physics::OverlapSphere({0, 0, 0}, 2.0f)) {
            names.push_back(collider->name());
        }
        return names;
    };
    // This query already synchronises and logs the warning. The ray and three frames that follow
    // must add no more.
    EXPECT_EQ(near(), std::vector<std::string>{"Wall"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::Forward(), hit, 10.0f));
    EXPECT_EQ(hit.collider->name(), "Wall");
    StepFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Entries().at(0).message.find("\"GiantChild\"") != std::string::npos)
        << log.Entries().at(0).message;

    giant->transform()->SetLocalScale({1, 1, 1});
    child->transform()->SetLocalScale({1, 1, 1});
    // With ordinary scales the child is a plain box at the origin again and comes back without
    // being added anew.
    EXPECT_EQ(near(), (std::vector<std::string>{"Wall", "GiantChild"}));
    child->transform()->SetLocalScale({1e37f, 1e37f, 1e37f});
    // Nothing synchronises between the two assignments, so only the combined, overflowing pose is
    // seen and one warning is added.
    giant->transform()->SetLocalScale({1e37f, 1e37f, 1e37f});
    EXPECT_EQ(near(), std::vector<std::string>{"Wall"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "each time it leaves, once";
}

TEST_F(Synchronisation, QueriesSeeMovesAtOnceOnlyWhileAutomatic) {
    SceneObject* wall = SceneObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    const Vector3 origin{0, 0, -5};
    // The steps below rely on starting in automatic mode.
    ASSERT_TRUE(Physics::autoSyncTransforms());
    ASSERT_TRUE(Physics::Raycast(origin, Vector3::Forward(), 10.0f));

    Physics::SetAutoSyncTransforms(false);
    wall->transform()->SetPosition({3, 0, 0});
    // At x = 3 the wall spans 2.5 to 3.5, clear of the ray along x = 0. A hit therefore means the
    // query still uses the old pose.
    EXPECT_TRUE(Physics::Raycast(origin, Vector3::Forward(), 10.0f)) << "still where it was";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Forward(), 10.0f));

    wall->transform()->SetPosition({0, 0, 0});
    // Automatic mode is still off here, so it is the frame that brings the wall back into the
    // ray's path.
    StepFrames(1);
    EXPECT_TRUE(Physics::Raycast(origin, Vector3::Forward(), 10.0f)) << "each frame synchronises";

    Physics::SetAutoSyncTransforms(true);
    wall->transform()->SetPosition({3, 0, 0});
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Forward(), 10.0f));
}

TEST_F(Synchronisation, LayerTriggerAndShapeChangesReachQueries) {
    SceneObject* wall = SceneObject::Create("Wall");
    auto* box = wall->AddComponent<BoxCollider>();
    const Vector3 origin{0, 0, -5};
    const int wallMask = 1 << 14;

    // Misses because of the mask alone: the wall is in the ray's path but not yet on layer 14.
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Forward(), 10.0f, wallMask));
    wall->SetLayer(14);
    EXPECT_TRUE(Physics::Raycast(origin, Vector3::Forward(), 10.0f, wallMask));

    box->isTrigger = true;
    // The wall still matches the mask, so only its being a trigger can hide it from this ray.
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Forward(), 10.0f, wallMask,
                                  QueryTriggerInteraction::Ignore));
    box->isTrigger = false;

    RaycastHit hit;
    box->size = {1, 1, 4};
    ASSERT_TRUE(Physics::Raycast(origin, Vector3::Forward(), hit, 10.0f));
    // A depth of 4 puts the near face at z = -2, which is 3 from the origin at -5.
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
}

}  // namespace
}  // namespace engine
