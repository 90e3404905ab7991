/*
 * Checks the order and the bookkeeping of the tick manager's pass with members that are not scene
 * components. Each Member writes its label and the time step it got to the fixture's journal, and
 * Frame() clears that journal, steps the world once and returns a copy, so an expected Journal is
 * the complete order of one frame. GetId picks a member's group, and the index the manager hands
 * back tells its place there.
 */
#include "core/tick/tick_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tick/i_tickable.h"
#include "engine/scene/scene_object.h"
#include "tests/core/tick/journal_behaviour.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::TickManager {
namespace {

using engine::LogEntry;
using engine::LogLevel;
using engine::SceneObject;
using test::Journal;

// A member driven by hand: the manager only sees the contract.
class Member : public ITickable {
public:
    Member(int id, std::string label, Journal& journal)
        : id_(id), label_(std::move(label)), journal_(journal) {}

    // Runs after the journal entry is written, so a hook can change the manager in mid-pass
    // without losing this member's own line.
    std::function<void()> onTick;

    int GetId() override { return id_; }
    void OnTickableEnabled() override {}
    void OnTickableDisabled() override {}
    void OnTickableUpdated(float dt) override {
        // std::to_string prints six decimals, hence "a 0.500000" for a step of 0.5.
        journal_.push_back(label_ + " " + std::to_string(dt));
        if (onTick) {
            onTick();
        }
    }
    void SetListIndex(int index) override { listIndex_ = index; }
    int GetListIndex() override { return listIndex_; }

private:
    int id_;
    std::string label_;
    Journal& journal_;
    int listIndex_ = -1;
};

class TickManagerTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        manager = SceneObject::Create("UpdateManager")->AddComponent<TickManager>();
        ASSERT_EQ(TickManager::Instance(), manager);
    }

    // The journal of one frame stepped by `dt`.
    Journal Frame(float dt = 0.5f) {
        journal.clear();
        world.Step(dt);
        return journal;
    }

    TickManager* manager = nullptr;
    Journal journal;
};

TEST_F(TickManagerTest, GroupsTickInCreationOrderAndMembersInAddOrder) {
    // Id 7 is seen before id 3, so its group ticks first; sorting by id would put b and d in
    // front.
    Member a(7, "a", journal), b(3, "b", journal), c(7, "c", journal), d(3, "d", journal);
    for (Member* member : {&a, &b, &c, &d}) {
        manager->AddTickable(member);
    }

    EXPECT_EQ(Frame(), (Journal{"a 0.500000", "c 0.500000", "b 0.500000", "d 0.500000"}));
    EXPECT_EQ(a.GetListIndex(), 0);
    EXPECT_EQ(c.GetListIndex(), 1);
    EXPECT_EQ(d.GetListIndex(), 1);
}

TEST_F(TickManagerTest, PassRunsBeforeEveryFrameCallbacksAtTheDefaultOrder) {
    SceneObject::Create("First")->AddComponent<test::JournalBehaviour>(&journal, "plain update");
    Member a(1, "a", journal);
    manager->AddTickable(&a);

    EXPECT_EQ(Frame(), (Journal{"a 0.500000", "plain update"}));
}

TEST_F(TickManagerTest, MembersAddedDuringThePassJoinTheEndOfTheirGroup) {
    Member a(1, "a", journal), b(2, "b", journal);
    Member earlier(1, "earlier", journal), current(2, "current", journal),
        fresh(3, "fresh", journal);
    manager->AddTickable(&a);
    manager->AddTickable(&b);
    bool joined = false;
    b.onTick = [&] {
        // The hook runs in every frame, and without this guard the second frame would add the
        // three members again.
        if (joined) {
            return;
        }
        joined = true;
        manager->AddTickable(&earlier);
        manager->AddTickable(&current);
        manager->AddTickable(&fresh);
    };

    // While b ticks, group 1 is already done, so `earlier` waits for the next frame. `current`
    // lands behind b and `fresh` opens a group still ahead, so both tick at once.
    EXPECT_EQ(Frame(1.0f),
              (Journal{"a 1.000000", "b 1.000000", "current 1.000000", "fresh 1.000000"}));
    EXPECT_EQ(Frame(1.0f), (Journal{"a 1.000000", "earlier 1.000000", "b 1.000000",
                                    "current 1.000000", "fresh 1.000000"}));
}

TEST_F(TickManagerTest, RemovalClosesUpTheGroupAndEmptyGroupsStay) {
    Member a(1, "a", journal), b(1, "b", journal), c(2, "c", journal);
    // Adding a twice is allowed and makes it tick twice a frame.
    for (Member* member : {&a, &b, &a, &c}) {
        manager->AddTickable(member);
    }
    EXPECT_EQ(Frame(), (Journal{"a 0.500000", "b 0.500000", "a 0.500000", "c 0.500000"}));

    // Takes out only the first entry: a, b, a becomes b, a.
    manager->RemoveTickable(&a);
    EXPECT_EQ(Frame(), (Journal{"b 0.500000", "a 0.500000", "c 0.500000"}));

    manager->RemoveTickable(&a);
    manager->RemoveTickable(&b);
    // The group exists but no longer holds b; this is silently accepted, as the empty log below
    // shows.
    manager->RemoveTickable(&b);
    EXPECT_EQ(Frame(), (Journal{"c 0.500000"}));
    ASSERT_TRUE(manager->TickableDict().contains(1));
    EXPECT_TRUE(manager->TickableDict().at(1).empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TickManagerTest, RemovingFromAGroupNeverCreatedIsReportedAndChangesNothing) {
    Member a(1, "a", journal), stranger(9, "stranger", journal);
    manager->AddTickable(&a);

    manager->RemoveTickable(&stranger);

    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{LogLevel::Error,
                                      "Cannot remove a tickable: no group was ever registered "
                                      "for id 9"}}));
    // The failed removal must not leave an empty group behind.
    EXPECT_FALSE(manager->TickableDict().contains(9));
    EXPECT_EQ(Frame(), (Journal{"a 0.500000"}));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::TickManager
