/*
 * Drives coroutine routines, started on a behaviour, through whole frames and checks where each
 * one resumes, what stops it and how it ends. The small routines append labelled events to a list,
 * Record adds the frame number, and a test compares the whole list, so order and timing are
 * checked together. Host logs its own frame callbacks to a second list, which lets a test place a
 * resumption among Update, LateUpdate and OnGUI. Events recorded before a test steps any frame
 * carry frame 0, and the first stepped frame is frame 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using Events = std::vector<std::string>;

// The suffix is the frame count at the moment of the call, so "next@2" fixes both what ran and in
// which frame.
void Record(Events* events, const std::string& what) {
    events->push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Records its callbacks so a test can see where in the frame a routine resumed.
class Host : public Behaviour {
public:
    explicit Host(Events* events) : events_(events) {}

protected:
    void Update() override { Record(events_, "Update"); }
    void LateUpdate() override { Record(events_, "LateUpdate"); }
    void OnGUI() override { Record(events_, "OnGUI"); }

private:
    Events* events_;
};

// The coroutine keeps its own copy of the pointer and the number, but the list pointed to must
// outlive the routine.
Routine WaitSeconds(Events* events, float seconds) {
    Record(events, "begin");
    co_await WaitForSeconds{seconds};
    Record(events, "seconds");
}

Routine WaitNextFrame(Events* events) {
    co_await NextFrame{};
    Record(events, "next");
}

Routine WaitEndOfFrame(Events* events) {
    co_await WaitForEndOfFrame{};
    Record(events, "end");
}

Routine Inner(Events* events) {
    Record(events, "inner begin");
    co_await NextFrame{};
    co_await NextFrame{};
    Record(events, "inner end");
}

// Awaits the nested routine directly, without a StartRoutine call for it; the two frame waits in
// Inner hold back "outer end".
Routine Outer(Events* events) {
    Record(events, "outer begin");
    co_await Inner(events);
    Record(events, "outer end");
}

// Unlike Outer, waits on a routine that was already started elsewhere, possibly by another
// behaviour.
Routine AwaitOther(Events* events, RoutineRef other) {
    co_await other;
    Record(events, "other done");
}

// The wait comes first so that the exception is thrown while a frame resumes the routine and not
// inside StartRoutine.
Routine Throws(Events* events) {
    co_await NextFrame{};
    Record(events, "throwing");
    throw std::runtime_error("broken step");
}

// The record right after SetActive(false) shows that the running step is not cut short; the one
// after the second wait must not appear.
Routine DeactivatesItsOwnObject(Events* events, SceneObject* object) {
    co_await NextFrame{};
    object->SetActive(false);
    Record(events, "deactivated");
    co_await NextFrame{};
    Record(events, "after the stop");
}

class RoutineTest : public test::WorldFixture {
protected:
    // The host's callbacks go to frameEvents, so the per-frame Update lines stay out of the
    // routine events in the other list.
    Host* MakeHost(const std::string& name = "host") {
        return SceneObject::Create(name)->AddComponent<Host>(&frameEvents);
    }

    Events events;
    Events frameEvents;
};

TEST_F(RoutineTest, StartingRunsUpToTheFirstWaitInsideTheCall) {
    Host* host = MakeHost();
    const RoutineRef routine = host->StartRoutine(WaitSeconds(&events, 1.0f));
    EXPECT_THAT(events, ElementsAre("begin@0"));
    EXPECT_TRUE(routine.IsRunning());
}

// The frame is the one in which a wait of that many seconds, started before any frame, has to end.
struct SecondsCase {
    float seconds;
    int frame;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SecondsCase& c, std::ostream* os) {
    *os << c.seconds << " s";
}

class SecondsWaitTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

// Stops one frame short to show that the wait does not end early, then takes the last step. One
// second means 59 frames with only "begin@0" and then "seconds@60". For zero seconds the first
// StepFrames gets 0, and the wait still lasts until frame 1.
TEST_P(SecondsWaitTest, ResumesAtTheFirstFrameWhoseGameTimeReachesTheWait) {
    Host* host = MakeHost();
    host->StartRoutine(WaitSeconds(&events, GetParam().seconds));
    StepFrames(GetParam().frame - 1);
    EXPECT_THAT(events, ElementsAre("begin@0"));
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre("begin@0", "seconds@" + std::to_string(GetParam().frame)));
}

// The frame is the seconds times 60, so 0.1 gives 6 and 3.0 gives 180. Zero is the exception,
// because a wait of no length still ends in frame 1.
INSTANTIATE_TEST_SUITE_P(AtSixtyFramesASecond, SecondsWaitTest,
                         ::testing::Values(SecondsCase{0.0f, 1}, SecondsCase{0.1f, 6},
                                           SecondsCase{1.0f, 60}, SecondsCase{3.0f, 180}));

TEST_F(RoutineTest, SharedWaitValuesCanBeReused) {
    // The value is constant, so the progress of a wait cannot be kept in it. The second wait
    // counts afresh from frame 6 and ends at 12.
    static constexpr WaitForSeconds kTenth{0.1f};
    struct Twice {
        static Routine Run(Events* events) {
            co_await kTenth;
            Record(events, "first");
            co_await kTenth;
            Record(events, "second");
        }
    };
    MakeHost()->StartRoutine(Twice::Run(&events));
    StepFrames(12);
    EXPECT_THAT(events, ElementsAre("first@6", "second@12"));
}

TEST_F(RoutineTest, FrameWaitsResumeAfterUpdateAndEndOfFrameWaitsAfterTheGui) {
    Host* host = MakeHost();
    // Frame 1 and its callbacks are dropped, leaving only frame 2 to compare. The routines below
    // write to the same list as the callbacks, which is what reveals their order.
    StepFrames(1);
    frameEvents.clear();
    host->StartRoutine(WaitNextFrame(&frameEvents));
    host->StartRoutine(WaitEndOfFrame(&frameEvents));
    StepFrames(1);
    EXPECT_THAT(frameEvents, ElementsAre("Update@2", "next@2", "LateUpdate@2", "OnGUI@2", "end@2"));
}

TEST_F(RoutineTest, AnEndOfFrameWaitStartedInsideAFrameEndsThatFrame) {
    struct StartsInUpdate : Behaviour {
        explicit StartsInUpdate(Events* e) : events(e) {}
        void Update() override {
            // Both waits begin during the Update of frame 1. The end of that frame is still ahead,
            // giving "end@1", while the other wait must pass over the resumptions that follow this
            // same Update and gives "next@2".
            if (Time::frameCount() == 1) {
                StartRoutine(WaitEndOfFrame(events));
                StartRoutine(WaitNextFrame(events));
            }
        }
        Events* events;
    };
    SceneObject::Create("starter")->AddComponent<StartsInUpdate>(&events);
    StepFrames(2);
    EXPECT_THAT(events, ElementsAre("end@1", "next@2"));
}

// Inner's two waits end in frames 1 and 2, and the outer routine goes on without a further frame,
// so both closing events carry 2.
TEST_F(RoutineTest, ANestedRoutineRunsInsideTheOuterOneWhichContinuesTheFrameItEnds) {
    MakeHost()->StartRoutine(Outer(&events));
    EXPECT_THAT(events, ElementsAre("outer begin@0", "inner begin@0"));
    StepFrames(3);
    EXPECT_THAT(events,
                ElementsAre("outer begin@0", "inner begin@0", "inner end@2", "outer end@2"));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineContinuesWhenItCompletes) {
    Host* worker = MakeHost("worker");
    Host* waiter = MakeHost("waiter");
    const RoutineRef work = worker->StartRoutine(WaitSeconds(&events, 0.1f));
    waiter->StartRoutine(AwaitOther(&events, work));
    StepFrames(6);
    EXPECT_THAT(events, ElementsAre("begin@0", "seconds@6", "other done@6"));

    events.clear();
    // The awaited routine has completed by now, so the waiter does not suspend: its event arrives
    // inside StartRoutine, with no frame stepped.
    waiter->StartRoutine(AwaitOther(&events, work));
    EXPECT_THAT(events, ElementsAre("other done@6"));
}

TEST_F(RoutineTest, AwaitingARoutineThatIsStoppedContinuesAtTheNextFrame) {
    Host* worker = MakeHost("worker");
    Host* waiter = MakeHost("waiter");
    const RoutineRef work = worker->StartRoutine(WaitSeconds(&events, 5.0f));
    waiter->StartRoutine(AwaitOther(&events, work));
    StepFrames(2);
    // The stop comes after frame 2, long before the five seconds are over. The waiter is not left
    // hanging, but it goes on only in frame 3, and "seconds" is never recorded.
    worker->StopAllRoutines();
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre("begin@0", "other done@3"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
    Host* host = MakeHost();
    const RoutineRef routine = host->StartRoutine(Outer(&events));
    host->sceneObject()->SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    // Activating the object again must not revive the routine. Five frames are more than the two
    // that Inner needs, yet nothing is added, and a running count of zero shows that the nested
    // pair is gone.
    host->sceneObject()->SetActive(true);
    StepFrames(5);
    EXPECT_THAT(events, ElementsAre("outer begin@0", "inner begin@0"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestructionAndStopAllStopRoutinesButDisablingTheBehaviourDoesNot) {
    Host* destroyed = MakeHost("destroyed");
    Host* stopped = MakeHost("stopped");
    Host* disabled = MakeHost("disabled");
    destroyed->StartRoutine(WaitNextFrame(&events));
    stopped->StartRoutine(WaitNextFrame(&events));
    stopped->StartRoutine(WaitEndOfFrame(&events));
    disabled->StartRoutine(WaitNextFrame(&events));

    // Four routines are waiting here and three of them are stopped, so the single "next@1" has to
    // come from the disabled host.
    Object::Destroy(destroyed->sceneObject());
    stopped->StopAllRoutines();
    disabled->SetEnabled(false);
    StepFrames(2);
    EXPECT_THAT(events, ElementsAre("next@1"));
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutineOfThisBehaviour) {
    Host* host = MakeHost("host");
    Host* other = MakeHost("other");
    const RoutineRef first = host->StartRoutine(WaitNextFrame(&events));
    host->StartRoutine(WaitEndOfFrame(&events));
    // The routine belongs to the other host, so this call has no effect and "next@1" still
    // appears.
    other->StopRoutine(first);
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre("next@1", "end@1"));

    events.clear();
    const RoutineRef again = host->StartRoutine(WaitNextFrame(&events));
    host->StopRoutine(again);
    StepFrames(1);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectRunsToItsNextWaitAndNoFurther) {
    Host* host = MakeHost();
    host->StartRoutine(DeactivatesItsOwnObject(&events, host->sceneObject()));
    StepFrames(3);
    // The object is active again for two frames, which would let the routine pass its second wait
    // if it had only been paused.
    host->sceneObject()->SetActive(true);
    StepFrames(2);
    EXPECT_THAT(events, ElementsAre("deactivated@1"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAnErrorAndRunsNothing) {
    Host* host = MakeHost("sleeper");
    host->sceneObject()->SetActive(false);
    const RoutineRef routine = host->StartRoutine(WaitSeconds(&events, 0.1f));
    EXPECT_FALSE(routine.IsRunning());
    // WaitSeconds records "begin" before its first wait, so an empty list means that not even the
    // first step ran.
    EXPECT_THAT(events, ElementsAre());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Routine couldn't be started because the scene object 'sleeper' "
                             "is inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnError) {
    Host* host = MakeHost();
    const RoutineRef routine = host->StartRoutine(Throws(&events));
    // The exception does not leave StepFrames; it ends the routine in frame 1 and its text goes
    // into the logged error.
    StepFrames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(events, ElementsAre("throwing@1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine stopped by an exception: broken step"));
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineEndsTheOuterOneToo) {
    struct Wrapper {
        static Routine Run(Events* events) {
            // Had the exception ended only the inner routine, "outer continued" would follow
            // "throwing@1".
            co_await Throws(events);
            Record(events, "outer continued");
        }
    };
    MakeHost()->StartRoutine(Wrapper::Run(&events));
    StepFrames(2);
    EXPECT_THAT(events, ElementsAre("throwing@1"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
