/*
 * Drives a state machine through starts, events and direct state changes, then compares a journal
 * of hook calls and the captured log with the expected lists. Actions attach themselves to a state
 * when constructed, and the recording ones write their label and the hook's name to the shared
 * journal. Since whole lists are compared, an extra hook call or an extra log message fails a test
 * just as a missing one does.
 */
#include "core/fsm/fsm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/fsm_action.h"
#include "core/fsm/fsm_state.h"
#include "engine/platform/log_capture.h"

// A named namespace so the default text form of the test action is stable.
namespace fsm_test {

using engine::LogCapture;
using engine::LogEntry;
using engine::LogLevel;
using Norvale::Core::Runtime::FSM::FSM;
using Norvale::Core::Runtime::FSM::FSMAction;
using Norvale::Core::Runtime::FSM::FSMState;
using Journal = std::vector<std::string>;

class Recorder : public FSMAction {
public:
    Recorder(FSMState& owner, std::string label, Journal& journal)
        : FSMAction(owner), label_(std::move(label)), journal_(journal) {}

    // Empty unless a test sets it. Together with onExit it lets a test change the machine from
    // inside a pass over a state's actions.
    std::function<void()> onEnter;
    std::function<void()> onExit;

    // The journal line is written before the callback runs, so whatever a nested state change
    // records comes after the hook that caused it.
    void OnEnter() override {
        journal_.push_back(label_ + ".enter");
        if (onEnter) {
            onEnter();
        }
    }
    void OnExit() override {
        journal_.push_back(label_ + ".exit");
        if (onExit) {
            onExit();
        }
    }
    void OnUpdate(float dt) override { journal_.push_back(label_ + ".update " + Format(dt)); }
    void OnDestroy() override { journal_.push_back(label_ + ".destroy"); }

private:
    // Turns seconds into whole milliseconds, dropping the fraction, so that the text is stable:
    // 0.25 becomes "250".
    static std::string Format(float dt) { return std::to_string(static_cast<int>(dt * 1000)); }

    std::string label_;
    Journal& journal_;
};

// Overrides the text form, so a log message shows "patrol" where the default would show the class
// name.
class Described : public FSMAction {
public:
    using FSMAction::FSMAction;
    std::string ToString() const override { return "patrol"; }
};

// A machine with states 1, 2 and 3 and a journal of the hooks that ran.
struct Rig {
    // The Recorder's constructor attaches it to the state. Holding it through a unique_ptr keeps
    // its address fixed when the vector grows, which both the returned reference and the pointers
    // kept by the state rely on.
    Recorder& Act(FSMState* state, std::string label) {
        actions.push_back(std::make_unique<Recorder>(*state, std::move(label), journal));
        return *actions.back();
    }

    // Must be declared before a, b and c, whose initialisers call AddState on it.
    FSM machine{"guard"};
    FSMState* a = machine.AddState(1);
    FSMState* b = machine.AddState(2);
    FSMState* c = machine.AddState(3);
    Journal journal;
    LogCapture log;
    // Declared last, so the actions are destroyed first, while the machine and the journal they
    // refer to still exist.
    std::vector<std::unique_ptr<Recorder>> actions;
};

// Inheriting from Rig gives the tests its members by plain name, and leaves Rig usable on its own
// where a test needs several machines.
class FSMTest : public ::testing::Test, public Rig {};

TEST_F(FSMTest, ChangingStateExitsTheOldStateBeforeEnteringTheNewOne) {
    Act(a, "a1");
    Act(a, "a2");
    Act(b, "b1");
    a->AddTransition(10, b);
    // A transition from b to itself, so that event 20 re-enters the current state and makes the
    // previous state equal to the current one.
    b->AddTransition(20, b);

    machine.Start(1);
    EXPECT_EQ(machine.GetCurrentState(), 1);
    EXPECT_EQ(machine.GetPreviousState(), 0);

    a->SendEvent(10);
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_EQ(machine.GetPreviousState(), 1);

    // Re-entering the current state runs its exit and enter hooks again.
    machine.SendEvent(20);
    EXPECT_EQ(machine.GetPreviousState(), 2);

    machine.Update(0.25f);
    // Only the current state's action gets its destroy hook: the journal ends with b1.destroy and
    // has no line for a1 or a2. The current state id stays readable afterwards.
    machine.Destroy();
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_EQ(journal, (Journal{"a1.enter", "a2.enter", "a1.exit", "a2.exit", "b1.enter", "b1.exit",
                                "b1.enter", "b1.update 250", "b1.destroy"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FSMTest, EnterHookSendingAnEventSkipsTheRestOfTheEnterPass) {
    Recorder& first = Act(a, "a1");
    Act(a, "a2");
    Act(b, "b1");
    a->AddTransition(10, b);
    // The event is sent while a's enter pass is at a1. The machine moves to b at once, so a2 never
    // gets its enter hook, yet it does get its exit hook, because leaving a runs the exit hooks of
    // all its actions.
    first.onEnter = [&] { first.GetOwner().SendEvent(10); };

    machine.Start(1);

    EXPECT_EQ(journal, (Journal{"a1.enter", "a1.exit", "a2.exit", "b1.enter"}));
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_EQ(machine.GetPreviousState(), 1);
}

TEST_F(FSMTest, ExitHookChangingStateLetsTheOuterChangeFinish) {
    Recorder& first = Act(a, "a1");
    Act(a, "a2");
    Act(b, "b1");
    Act(c, "c1");
    machine.Start(1);
    journal.clear();
    // The inner change exits a again and so calls this same hook a second time; without the flag
    // it would recurse without end.
    bool redirected = false;
    first.onExit = [&] {
        if (!redirected) {
            redirected = true;
            machine.ChangeToState(c);
        }
    };

    machine.ChangeToState(b);

    // The inner change runs a full exit pass of a and enters c; the outer pass
    // then stops, and the outer change leaves c for b.
    EXPECT_EQ(journal, (Journal{"a1.exit", "a1.exit", "a2.exit", "c1.enter", "b1.enter"}));
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_EQ(machine.GetPreviousState(), 3);
}

TEST_F(FSMTest, ActionAddedDuringAPassIsReachedInThatPass) {
    Recorder& first = Act(a, "a1");
    // Adds an action to the very list that is being walked, so the enter pass has to notice the
    // growth.
    first.onEnter = [&] { Act(a, "late"); };

    machine.Start(1);

    EXPECT_EQ(journal, (Journal{"a1.enter", "late.enter"}));
}

TEST_F(FSMTest, MisuseIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> call;
        LogEntry expected;
    };
    const std::vector<Case> cases = {
        {"unknown start",
         [](Rig& t) { t.machine.Start(7); },
         {LogLevel::Warning, "The FSM doesn't contain: 7"}},
        {"event with no current state",
         [](Rig& t) { t.machine.SendEvent(10); },
         {LogLevel::Warning, "The FSM guard has no current state for event 10"}},
        {"change to no state",
         [](Rig& t) { t.machine.ChangeToState(nullptr); },
         {LogLevel::Warning, "The FSM guard cannot change to a null state"}},
    };
    // Every case gets its own Rig, so neither journal nor log carries over. The action and the
    // transition are there so that an empty journal means the hooks were held back, not that none
    // existed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig fixture;
        fixture.Act(fixture.a, "a1");
        fixture.a->AddTransition(10, fixture.b);

        c.call(fixture);
        // With no current state, Update must run no hook and log nothing; the single expected log
        // entry checks this too.
        fixture.machine.Update(1.0f);

        EXPECT_EQ(fixture.log.Entries(), std::vector<LogEntry>{c.expected});
        EXPECT_EQ(fixture.machine.GetCurrentState(), 0);
        EXPECT_TRUE(fixture.journal.empty());
    }
}

TEST_F(FSMTest, DuplicateStateIsRefusedAndTheFirstStays) {
    Act(a, "a1");

    // The refused call returns null instead of the existing state. Starting state 1 afterwards
    // still enters a1, so the first state kept its actions.
    EXPECT_EQ(machine.AddState(1), nullptr);
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{{LogLevel::Warning, "The FSM already contains: 1"}}));

    machine.Start(1);
    EXPECT_EQ(journal, (Journal{"a1.enter"}));
}

TEST_F(FSMTest, EventWithoutTransitionRunsNoHook) {
    Act(a, "a1");
    machine.Start(1);
    journal.clear();

    // Negative event numbers are accepted like others and appear unchanged in the message.
    machine.SendEvent(-5);

    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Warning, "The current state has no transition for event -5"}}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.GetCurrentState(), 1);
}

TEST_F(FSMTest, DuplicateTransitionKeepsTheFirst) {
    a->AddTransition(10, b);
    a->AddTransition(10, c);

    EXPECT_EQ(
        log.Entries(),
        (std::vector<LogEntry>{{LogLevel::Error, "state 1 already contains transition for 10"}}));
    EXPECT_EQ(a->GetTransition(10), b);
    EXPECT_EQ(a->GetTransition(11), nullptr);
}

TEST_F(FSMTest, DuplicateAndForeignActionsAreReportedByTheirTextForm) {
    Recorder& own = Act(a, "a1");
    // Constructing it with b as owner already puts it in b's list.
    Described foreign(*b);

    a->AddAction(own);
    // Unlike the duplicate, which is dropped, an action owned by another state is added in spite
    // of the warning and is then listed by both states.
    a->AddAction(foreign);

    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Warning, "This state already contains fsm_test::Recorder"},
                  {LogLevel::Warning, "This state doesn't own patrol"}}));
    EXPECT_EQ(a->GetActions(), (std::vector<FSMAction*>{&own, &foreign}));
    EXPECT_EQ(b->GetActions(), (std::vector<FSMAction*>{&foreign}));
}

TEST_F(FSMTest, StateWithIdZeroReadsLikeNoState) {
    // Zero is accepted as an id, but it is also what the getters return when there is no state.
    // Only the journal shows that the state was entered.
    FSMState* zero = machine.AddState(0);
    ASSERT_NE(zero, nullptr);
    Act(zero, "z1");

    machine.Start(0);
    EXPECT_EQ(journal, (Journal{"z1.enter"}));
    EXPECT_EQ(machine.GetCurrentState(), 0);

    machine.ChangeToState(a);
    EXPECT_EQ(machine.GetPreviousState(), 0);
    EXPECT_EQ(machine.GetCurrentState(), 1);
}

}  // namespace fsm_test
