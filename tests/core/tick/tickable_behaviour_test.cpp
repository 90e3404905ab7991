/*
 * Checks that a component joins the tick manager by being enabled and leaves it by being disabled
 * or destroyed, without the test calling AddTickable or RemoveTickable. Recording and its
 * subclasses write their labels to the fixture's journal, and Frame() returns the entries of a
 * single frame. A manager must be awake when a member is enabled, so the tests start one first
 * unless that order is what they examine.
 */
#include "core/tick/tickable_behaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tick/tick_manager.h"
#include "engine/scene/scene_object.h"
#include "tests/core/tick/journal_behaviour.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::TickManager {
namespace {

using engine::LogEntry;
using engine::LogLevel;
using engine::SceneObject;
using test::Journal;

class Recording : public TickableBehaviour {
public:
    Recording(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Gets the component itself, so a hook can disable the member that is being ticked.
    std::function<void(Recording&)> onTick;

    void OnTickableUpdated(float) override {
        journal_->push_back(label_);
        if (onTick) {
            onTick(*this);
        }
    }
    // Exposes the base class's flag, which tells whether the member was handed to a manager.
    bool added() const { return isAdded; }

private:
    Journal* journal_;
    std::string label_;
};

// A second subclass that keeps the shared group.
class Other : public Recording {
public:
    using Recording::Recording;
};

// A subclass with a group of its own.
class Grouped : public Recording {
public:
    using Recording::Recording;
    int GetId() override { return 42; }
};

class TickableBehaviourTest : public engine::test::WorldFixture {
protected:
    // Kept out of SetUp so that each test decides when the manager wakes, or whether there is one
    // yet.
    void StartManager() {
        manager = SceneObject::Create("UpdateManager")->AddComponent<TickManager>();
    }
    template <class T = Recording>
    T* Add(const std::string& label) {
        return SceneObject::Create(label)->AddComponent<T>(&journal, label);
    }
    Journal Frame() {
        journal.clear();
        StepFrames(1);
        return journal;
    }

    TickManager* manager = nullptr;
    Journal journal;
};

TEST_F(TickableBehaviourTest, SubclassesShareOneGroupInEnableOrderUnlessTheyChooseTheirOwn) {
    StartManager();
    Grouped* grouped = Add<Grouped>("grouped");
    Recording* first = Add("first");
    Other* other = Add<Other>("other");
    EXPECT_EQ(first->GetId(), other->GetId());

    EXPECT_EQ(Frame(), (Journal{"grouped", "first", "other"}));

    // Disabling removes the member and enabling adds it anew, so it moves from the front of the
    // shared group to the end.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"grouped", "other", "first"}));

    grouped->SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"other", "first"}));
    EXPECT_TRUE(manager->TickableDict().at(42).empty());
}

TEST_F(TickableBehaviourTest, MemberDisablingItselfMakesTheNextOneMissAFrame) {
    StartManager();
    Recording* quitter = Add("quitter");
    Add("skipped");
    Add("last");
    quitter->onTick = [](Recording& self) { self.SetEnabled(false); };

    // Removing quitter from index 0 moves `skipped` to 0 and `last` to 1. The pass goes on at
    // index 1, so `skipped` misses this frame and is back in the next.
    EXPECT_EQ(Frame(), (Journal{"quitter", "last"}));
    EXPECT_EQ(Frame(), (Journal{"skipped", "last"}));
}

TEST_F(TickableBehaviourTest, DestroyedMemberLeavesAndTheManagerOutlivesTheScene) {
    world.AddScene("level", [this] { Add("member"); });
    world.AddScene("empty", [] {});
    StartManager();
    world.LoadScene("level");
    EXPECT_EQ(Frame(), (Journal{"member"}));

    // Unloading destroys the member, which has to take itself off the manager's list; the next
    // frame would otherwise still tick it.
    world.LoadScene("empty");

    EXPECT_EQ(TickManager::Instance(), manager);
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_TRUE(log.Entries().empty());
}

// A scene wakes its components together, so a manager listed last must still
// wake before the members it serves and tick before default-order callbacks.
TEST_F(TickableBehaviourTest, ManagerListedAfterItsMembersWakesAndTicksFirst) {
    // Created in the reverse of the wanted order. Had the member been enabled before the manager
    // woke, the log would hold an error.
    world.AddScene("level", [this] {
        SceneObject::Create("Plain")->AddComponent<test::JournalBehaviour>(&journal, "own update");
        Add("member");
        StartManager();
    });
    world.LoadScene("level");

    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Frame(), (Journal{"member", "own update"}));
}

TEST_F(TickableBehaviourTest, EnabledWithNoManagerIsReportedAndNeverJoins) {
    Recording* early = Add("early");
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Error, "No TickManager is awake, so 'early' will not be ticked"}}));
    EXPECT_FALSE(early->added());
    StartManager();
    // Drops the expected error, so the later check sees only what disabling adds. Asking to remove
    // a member whose group was never created would log one.
    log.Clear();

    // Never added, so disabling it must not ask the manager to remove it.
    early->SetEnabled(false);

    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(manager->TickableDict().empty());
    EXPECT_EQ(Frame(), Journal{});
}

}  // namespace
}  // namespace Norvale::Core::Runtime::TickManager
