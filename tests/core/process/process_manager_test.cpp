/*
 * Pins down the order in which ProcessManager begins, updates, ends and drops processes, by
 * comparing the journal written by probes with an expected list. A table supplies the set-up, an
 * optional action before a pass, the number of passes and the expected journal, and one
 * parameterised test runs the table. Two plain tests follow: one drives a process's state without
 * a manager, the other counts owners to see that the manager lets go of an ended process.
 */
#include "core/process/process_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/log_capture.h"
#include "tests/core/process/probe_process.h"

namespace {

using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;
using process_test::ProbeProcess;
using Journal = std::vector<std::string>;

// Pass n is driven with a time step of n seconds, so each update in the
// journal shows which pass's step it received.
struct World {
    ProcessManager manager;
    Journal journal;
    std::map<std::string, std::shared_ptr<ProbeProcess>> probes;

    ProbeProcess& Make(const std::string& name) {
        auto probe = std::make_shared<ProbeProcess>(name, journal);
        probes[name] = probe;
        return *probe;
    }
    // Uses at, so a misspelt name throws instead of adding a null probe.
    std::shared_ptr<ProbeProcess> operator[](const std::string& name) { return probes.at(name); }
    void Launch(const std::string& name) { manager.LaunchProcess(probes.at(name)); }
};

struct TimingCase {
    // Also becomes part of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    std::function<void(World&)> arrange;
    // Runs just before pass n, which is written to the journal first.
    std::function<void(World&, int pass)> beforePass;
    int passes;
    Journal expected;
};

void TerminateOn(ProbeProcess& probe, int updateNumber) {
    probe.onUpdate = [updateNumber](ProbeProcess& self, int n) {
        // Compares for equality, so a probe started again after this update is not ended a second
        // time. Some cases below rely on that.
        if (n == updateNumber) {
            self.Terminate();
        }
    };
}

const TimingCase kTimingCases[] = {
    {"TerminatesInItsThirdUpdateAndStartsItsChainInOrder",
     [](World& w) {
         // A ends within pass 3. B and C begin in that same pass, in the order they were attached,
         // but get their first update in pass 4.
         TerminateOn(w.Make("A"), 3);
         w.Make("B");
         w.Make("C");
         w["A"]->Attach(w["B"]);
         w["A"]->Attach(w["C"]);
         w.Launch("A");
     },
     nullptr,
     4,
     {"A.OnBegin", "pass 1", "A.Update(1)", "pass 2", "A.Update(2)", "pass 3", "A.Update(3)",
      "A.OnTerminate", "A.callback", "B.OnBegin", "C.OnBegin", "pass 4", "B.Update(4)",
      "C.Update(4)"}},
    {"CancelledFromOutsideGetsOneMoreUpdateThenIsDropped",
     [](World& w) {
         w.Make("A");
         w.Make("B");
         w["A"]->Attach(w["B"]);
         w.Launch("A");
     },
     [](World& w, int pass) {
         if (pass == 2) {
             // A still receives the update of pass 2 and is then dropped without OnTerminate or
             // its callback, and the attached B never begins.
             w["A"]->Cancel();
         }
     },
     3,
     {"A.OnBegin", "pass 1", "A.Update(1)", "pass 2", "A.Update(2)", "pass 3"}},
    {"TerminatedFromOutsideGetsOneMoreUpdateThenItsEndHandling",
     [](World& w) {
         w.Make("A");
         w.Launch("A");
     },
     [](World& w, int pass) {
         if (pass == 1) {
             // The end handling waits for the pass: OnTerminate and the callback come after one
             // more update, not at this call.
             w["A"]->Terminate();
         }
     },
     2,
     {"A.OnBegin", "pass 1", "A.Update(1)", "A.OnTerminate", "A.callback", "pass 2"}},
    {"EmptyManagerDoesNothing", [](World&) {}, nullptr, 2, {"pass 1", "pass 2"}},
    {"LaunchedTwiceIsUpdatedTwicePerPass",
     [](World& w) {
         w.Make("A");
         w.Launch("A");
         // The second launch is neither refused nor merged. A begins again and holds two entries,
         // so it is updated twice in a pass.
         w.Launch("A");
     },
     nullptr,
     2,
     {"A.OnBegin", "A.OnBegin", "pass 1", "A.Update(1)", "A.Update(1)", "pass 2", "A.Update(2)",
      "A.Update(2)"}},
    {"LaunchedDuringAPassIsUpdatedLaterInThatPassWithItsStep",
     [](World& w) {
         w.Make("C");
         w.Make("A").onUpdate = [&w](ProbeProcess&, int n) {
             if (n == 1) {
                 // C joins the list behind Z while pass 1 is under way, so the same pass still
                 // reaches it and hands it step 1. An attached successor, by contrast, waits for
                 // the next pass.
                 w.Launch("C");
             }
         };
         w.Make("Z");
         w.Launch("A");
         w.Launch("Z");
     },
     nullptr,
     2,
     {"A.OnBegin", "Z.OnBegin", "pass 1", "A.Update(1)", "C.OnBegin", "Z.Update(1)", "C.Update(1)",
      "pass 2", "A.Update(2)", "Z.Update(2)", "C.Update(2)"}},
    {"RelaunchedPredecessorStartsItsChainAgain",
     [](World& w) {
         w.Make("A").onUpdate = [](ProbeProcess& self, int) { self.Terminate(); };
         w.Make("B").onUpdate = [](ProbeProcess& self, int) { self.Terminate(); };
         w["A"]->Attach(w["B"]);
         w.Launch("A");
     },
     [](World& w, int pass) {
         if (pass == 2) {
             // B is already listed, so A now comes after it. The attachment outlives A's first
             // end: when A ends again in pass 2, B begins again and is updated in pass 3.
             w.Launch("A");
         }
     },
     3,
     {"A.OnBegin", "pass 1", "A.Update(1)", "A.OnTerminate", "A.callback", "B.OnBegin", "A.OnBegin",
      "pass 2", "B.Update(2)", "B.OnTerminate", "B.callback", "A.Update(2)", "A.OnTerminate",
      "A.callback", "B.OnBegin", "pass 3", "B.Update(3)", "B.OnTerminate", "B.callback"}},
    {"RelaunchedByItsCallbackStaysBesideItsNewEntry",
     [](World& w) {
         TerminateOn(w.Make("A"), 1);
         // A weak pointer, because a shared one stored in the probe's own callback would keep the
         // probe alive for ever.
         std::weak_ptr<ProbeProcess> a = w["A"];
         // The launch starts A again while its end is being handled, so the old entry stays and a
         // new one joins it. The new entry is updated later in pass 1, and pass 2 updates both.
         w["A"]->TerminateCallback.Subscribe([&w, a] { w.manager.LaunchProcess(a.lock()); });
         w.Launch("A");
     },
     nullptr,
     2,
     {"A.OnBegin", "pass 1", "A.Update(1)", "A.OnTerminate", "A.callback", "A.OnBegin",
      "A.Update(1)", "pass 2", "A.Update(2)", "A.Update(2)"}},
    {"CancelledInsideItsEndHandlingIsDropped",
     [](World& w) {
         TerminateOn(w.Make("A"), 1);
         // Changes the state in the middle of the end handling. The callback still runs, and A is
         // dropped with no update in pass 2.
         w["A"]->onTerminate = [](ProbeProcess& self) { self.Cancel(); };
         w.Launch("A");
     },
     nullptr,
     3,
     {"A.OnBegin", "pass 1", "A.Update(1)", "A.OnTerminate", "A.callback", "pass 2", "pass 3"}},
    {"RetiredOnceWhileListedTwiceLosesOnlyItsFirstEntry",
     [](World& w) {
         w.Make("A").onUpdate = [](ProbeProcess& self, int n) {
             if (n == 1) {
                 self.Cancel();
             }
         };
         w.Make("B").onUpdate = [&w](ProbeProcess&, int n) {
             if (n == 1) {
                 // The list is A, B, A. The first A cancels itself, B starts it again, and the
                 // last A is then updated as a running process. One entry goes, and pass 2 running
                 // B before A shows that it was the first.
                 w["A"]->Start();
             }
         };
         w.Launch("A");
         w.Launch("B");
         w.Launch("A");
     },
     nullptr,
     2,
     {"A.OnBegin", "B.OnBegin", "A.OnBegin", "pass 1", "A.Update(1)", "B.Update(1)", "A.OnBegin",
      "A.Update(1)", "pass 2", "B.Update(2)", "A.Update(2)"}},
    {"PauseSkipsProcessesEndedButNotYetRemoved",
     [](World& w) {
         w.Make("A");
         w.Make("B");
         w.Make("C");
         w.Launch("A");
         w.Launch("B");
         w.Launch("C");
         // A and B have ended but stay listed until a pass handles them. The pause reaches C
         // alone, yet pass 1 still gives A and B their last update.
         w["A"]->Terminate();
         w["B"]->Cancel();
         w.manager.PauseProcesses(true);
     },
     nullptr,
     1,
     {"A.OnBegin", "B.OnBegin", "C.OnBegin", "C.Pause(true)", "pass 1", "A.Update(1)",
      "A.OnTerminate", "A.callback", "B.Update(1)", "C.Update(1)"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class ProcessManagerTimingTest : public testing::TestWithParam<TimingCase> {};

TEST_P(ProcessManagerTimingTest, JournalMatches) {
    const TimingCase& c = GetParam();
    engine::LogCapture log;
    World world;
    c.arrange(world);
    for (int pass = 1; pass <= c.passes; ++pass) {
        if (c.beforePass) {
            c.beforePass(world, pass);
        }
        // Written after beforePass, so what that action causes stands ahead of the marker, as with
        // the second A.OnBegin before pass 2 in the relaunch case.
        world.journal.push_back("pass " + std::to_string(pass));
        world.manager.UpdateProcesses(static_cast<float>(pass));
    }
    EXPECT_EQ(world.journal, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Timing, ProcessManagerTimingTest, testing::ValuesIn(kTimingCases),
                         [](const testing::TestParamInfo<TimingCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(ProcessTest, StartTerminateAndCancelSetTheStateAndCancelLogs) {
    engine::LogCapture log;
    Journal journal;
    ProbeProcess probe("A", journal);
    EXPECT_EQ(probe.State(), ProcessState::CREATED);
    probe.Start();
    EXPECT_EQ(probe.State(), ProcessState::STARTED);
    EXPECT_EQ(journal, Journal{"A.OnBegin"});
    probe.Terminate();
    EXPECT_EQ(probe.State(), ProcessState::TERMINATED);
    EXPECT_EQ(log.Entries().size(), 0u);
    // Cancel replaces even a TERMINATED state and adds the single log entry; Start and Terminate
    // logged nothing.
    probe.Cancel();
    EXPECT_EQ(probe.State(), ProcessState::CANCELLED);
    EXPECT_EQ(log.Entries(),
              (std::vector<engine::LogEntry>{{engine::LogLevel::Info, "count down Cancel"}}));
}

TEST(ProcessManagerTest, DropsRetiredProcessesSoOnlyTheLauncherHoldsThem) {
    ProcessManager manager;
    Journal journal;
    auto probe = std::make_shared<ProbeProcess>("A", journal);
    TerminateOn(*probe, 1);
    manager.LaunchProcess(probe);
    // One owner is this test, the other the manager. The pass in which the probe ends already
    // gives up the manager's share.
    EXPECT_EQ(probe.use_count(), 2);
    manager.UpdateProcesses(1.0f);
    EXPECT_EQ(probe.use_count(), 1);
}

}  // namespace
