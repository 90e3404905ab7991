/*
 * Exercises an event bus that dispatches by the class of the event: the tests register delegates,
 * raise events and compare what the listeners wrote into a journal. Listeners share one journal,
 * so a single comparison shows both who was called and in what order. The fixture tests each work
 * on a bus of their own. The two tests at the end go through Instance() instead, and they create a
 * world first because the bus they reach belongs to it.
 */
#include "core/events/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/game_event.h"
#include "engine/scene/world.h"

namespace Norvale::Core::Runtime::EventManager {
namespace {

struct Hit : GameEvent {
    int damage = 0;
};
// Adds nothing to Hit; it lets a test raise a class derived from one that has listeners.
struct CriticalHit : Hit {};
struct Healed : GameEvent {};

using Journal = std::vector<std::string>;

Journal freeJournal;

void Announce(const Hit& e) {
    freeJournal.push_back("announce " + std::to_string(e.damage));
}

struct Listener {
    std::string name;
    // Held by reference, so several listeners append to the same list; the journal must outlive
    // the listener.
    Journal& journal;
    void OnHit(const Hit& e) { journal.push_back(name + " " + std::to_string(e.damage)); }
    // Takes the base class, so it can be bound for GameEvent and also for a derived class such as
    // Healed.
    void OnEvent(const GameEvent&) { journal.push_back(name + " any"); }
};

template <class T>
using Delegate = EventManager::EventDelegate<T>;

class EventManagerTest : public ::testing::Test {
protected:
    // The fixture's members are built anew for each test, but this journal lives as long as the
    // process, so entries from an earlier test have to be dropped.
    void SetUp() override { freeJournal.clear(); }

    EventManager bus;
    // Declared ahead of the listeners that refer to it: members are destroyed in reverse order, so
    // the journal outlasts them.
    Journal journal;
    Listener first{"first", journal};
    Listener second{"second", journal};
};

TEST_F(EventManagerTest, ListenersRunInRegistrationOrderOncePerEvent) {
    auto counter = [this](const Hit& e) {
        journal.push_back("lambda " + std::to_string(e.damage));
    };
    // The object named second goes in before first, so the expected order can come only from
    // registration.
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
    bus.AddListener(Delegate<Hit>::Of(counter));
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(first));

    Hit hit;
    hit.damage = 4;
    bus.Raise(hit);

    EXPECT_EQ(journal, (Journal{"second 4", "lambda 4", "first 4"}));
}

TEST_F(EventManagerTest, OnlyListenersOfTheExactClassAreCalled) {
    bus.AddListener(Delegate<GameEvent>::Of<&Listener::OnEvent>(first));
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
    bus.AddListener(Delegate<Hit>::Of<&Announce>());

    // Both raised classes have a base with listeners here, Hit and GameEvent, yet neither raise
    // may reach them.
    bus.Raise(CriticalHit{});
    bus.Raise(Healed{});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(freeJournal.empty());

    bus.Raise(GameEvent{});
    EXPECT_EQ(journal, (Journal{"first any"}));
    EXPECT_TRUE(freeJournal.empty());
}

TEST_F(EventManagerTest, ListenerChangesDuringARaiseApplyFromTheNextEvent) {
    auto late = [this](const Hit&) { journal.push_back("late"); };
    auto joiner = [&](const Hit&) {
        journal.push_back("joiner");
        // Both changes happen while Hit is being dispatched. The running raise still calls second,
        // which joiner has just removed, and does not call late.
        bus.AddListener(Delegate<Hit>::Of(late));
        bus.RemoveListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
    };
    bus.AddListener(Delegate<Hit>::Of(joiner));
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(second));

    bus.Raise(Hit{});
    EXPECT_EQ(journal, (Journal{"joiner", "second 0"}));

    journal.clear();
    // This is the first raise to call late. joiner repeats both changes here, but they do not
    // touch the raise in progress, so late is written once.
    bus.Raise(Hit{});
    EXPECT_EQ(journal, (Journal{"joiner", "late"}));
}

// The outer raise must keep walking the list it started with even though a
// nested raise, finishing first, replaced that list.
TEST_F(EventManagerTest, NestedRaiseChangingTheOuterListKeepsTheOuterDispatchWhole) {
    auto remover = [&](const Healed&) {
        journal.push_back("remover");
        // raiser is registered ahead of these two, so the outer raise has called neither of them
        // when they are removed. Both still get their call in that raise and are missing from the
        // next.
        bus.RemoveListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
        bus.RemoveListener(Delegate<Hit>::Of<&Listener::OnHit>(first));
    };
    auto raiser = [&](const Hit&) {
        journal.push_back("raiser");
        bus.Raise(Healed{});
    };
    bus.AddListener(Delegate<Healed>::Of(remover));
    bus.AddListener(Delegate<Hit>::Of(raiser));
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(first));

    bus.Raise(Hit{});
    EXPECT_EQ(journal, (Journal{"raiser", "remover", "second 0", "first 0"}));

    journal.clear();
    bus.Raise(Hit{});
    EXPECT_EQ(journal, (Journal{"raiser", "remover"}));
}

TEST_F(EventManagerTest, ListenerIsTheSameOperationOnTheSameObject) {
    // Kept for the removals below. Delegates built separately from the same method and object
    // count as the same listener.
    const Delegate<Hit> firstOnHit = Delegate<Hit>::Of<&Listener::OnHit>(first);
    bus.AddListener(firstOnHit);
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
    bus.AddListener(Delegate<GameEvent>::Of<&Listener::OnEvent>(first));
    // The count runs over all classes: two listeners for Hit and one for GameEvent.
    EXPECT_EQ(bus.DelegateLookupCount(), 3);

    // A second registration of the same listener, built afresh, is ignored.
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(first));
    EXPECT_EQ(bus.DelegateLookupCount(), 3);
    bus.Raise(Hit{});
    EXPECT_EQ(journal, (Journal{"first 0", "second 0"}));

    bus.RemoveListener(firstOnHit);
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
    // Removing a listener that is already gone, or one that was never registered, leaves the other
    // entries alone.
    bus.RemoveListener(firstOnHit);
    bus.RemoveListener(Delegate<Hit>::Of<&Announce>());
    EXPECT_EQ(bus.DelegateLookupCount(), 2);

    journal.clear();
    bus.Raise(Hit{});
    bus.Raise(GameEvent{});
    EXPECT_EQ(journal, (Journal{"second 0", "first any"}));

    bus.RemoveListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
    bus.RemoveListener(Delegate<GameEvent>::Of<&Listener::OnEvent>(first));
    EXPECT_EQ(bus.DelegateLookupCount(), 0);
    journal.clear();
    bus.Raise(Hit{});
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, PreparingAClassKeepsItsListenersAndAddsNone) {
    // The form without a delegate prepares the class only. The count stays 0 because it counts
    // listeners, not prepared classes.
    bus.AddListener<Hit>();
    EXPECT_EQ(bus.DelegateLookupCount(), 0);
    bus.Raise(Hit{});
    EXPECT_TRUE(journal.empty());

    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(first));
    // Preparing again, with a listener in place, must not empty the list.
    bus.AddListener<Hit>();
    bus.AddListener(Delegate<Hit>::Of<&Listener::OnHit>(second));
    bus.AddListener<Healed>();
    // Preparing a type that is not an event must compile and leave the count alone, so the final 2
    // comes from the two Hit listeners.
    bus.AddListener<int>();
    Hit hit;
    hit.damage = 3;
    bus.Raise(hit);

    EXPECT_EQ(journal, (Journal{"first 3", "second 3"}));
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
}

TEST(EventManagerInstance, IsOneBusForTheWholeOfAWorld) {
    Journal journal;
    Listener listener{"shared", journal};
    engine::World world;
    EventManager::Instance().AddListener(Delegate<Healed>::Of<&Listener::OnEvent>(listener));

    // Every call to Instance() has to give the same bus here. Otherwise the removal would miss the
    // listener and the second raise would add another line.
    EventManager::Instance().Raise(Healed{});
    EventManager::Instance().RemoveListener(Delegate<Healed>::Of<&Listener::OnEvent>(listener));
    EventManager::Instance().Raise(Healed{});

    EXPECT_EQ(journal, (Journal{"shared any"}));
    EXPECT_EQ(EventManager::Instance().DelegateLookupCount(), 0);
}

// Two runs in one process keep their listeners apart, so an event raised in
// one game never reaches the other's.
TEST(EventManagerInstance, EachWorldHasABusOfItsOwn) {
    Journal journal;
    Listener listener{"first", journal};
    engine::World first;
    EventManager::Instance().AddListener(Delegate<Healed>::Of<&Listener::OnEvent>(listener));
    {
        // While this world exists, Instance() gives its bus, which has no listeners. When the
        // block ends the world is destroyed, and Instance() gives the first world's bus again with
        // its listener still in place.
        engine::World second;
        EventManager::Instance().Raise(Healed{});
        EXPECT_EQ(EventManager::Instance().DelegateLookupCount(), 0);
    }
    EXPECT_TRUE(journal.empty());
    EventManager::Instance().Raise(Healed{});
    EXPECT_EQ(journal, (Journal{"first any"}));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::EventManager
