/*
 * Feeds pointer events by hand and checks the mouse button flags, the pointer position and the
 * finger events that come out of them. Feed hands in events and Update makes one frame of them, so
 * what is read after an Update describes that frame. Input and the TouchInput events are shared by
 * the whole program, which is why the fixture resets the one and unsubscribes from the other
 * around each test. The last tests use a FingerEvent alone and an input system driven by a World.
 */
#include "engine/input/input.h"
#include "tests/support/standard_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/touch_input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Records every finger event as "down 0 (x,y)" lines in the order raised.
class InputTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        subscriptions_ = {
            TouchInput::OnFingerDown.Subscribe([this](const Finger& f) { Record("down", f); }),
            TouchInput::OnFingerUpdate.Subscribe([this](const Finger& f) { Record("update", f); }),
            TouchInput::OnFingerUp.Subscribe([this](const Finger& f) { Record("up", f); }),
        };
    }
    // The handlers capture this fixture, while the events outlive it, so they must be removed
    // before it is destroyed. The indexes follow the order of the list in SetUp.
    void TearDown() override {
        TouchInput::OnFingerDown.Unsubscribe(subscriptions_[0]);
        TouchInput::OnFingerUpdate.Unsubscribe(subscriptions_[1]);
        TouchInput::OnFingerUp.Unsubscribe(subscriptions_[2]);
        Input::Reset();
    }
    // The casts drop any fraction, which keeps the expected lines short; the tests use whole
    // coordinates.
    void Record(const char* what, const Finger& f) {
        log_.push_back(std::string(what) + " " + std::to_string(f.index) + " (" +
                       std::to_string(static_cast<int>(f.screenPosition.x)) + "," +
                       std::to_string(static_cast<int>(f.screenPosition.y)) + ")");
    }
    // The defaulted comparison lets one expectation check all three flags of a frame together.
    struct Buttons {
        bool down;
        bool held;
        bool up;
        bool operator==(const Buttons&) const = default;
    };
    static Buttons Primary() {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    }

    test::StandardWorld world_;
    std::vector<std::string> log_;
    std::vector<FingerEvent::Subscription> subscriptions_;
};

TEST_F(InputTest, MousePressDragReleaseGivesDownHeldUpAndDrivesFingerZero) {
    Input::Feed(PointerEvent::Down({10, 20}));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{true, true, false}));
    Input::Feed(PointerEvent::Move({15, 25}));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{false, true, false}));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 15.0f);
    // A frame without events: the finger is still down, so it raises a second update at (15,25).
    Input::Update();
    Input::Feed(PointerEvent::Up({16, 26}));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{false, false, true}));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{false, false, false}));
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 26.0f) << "the last position stays";

    // The frame of the press raises both down and update, each later frame with the finger down
    // raises one update, and the frame of the release raises only up.
    EXPECT_EQ(log_,
              (std::vector<std::string>{"down 0 (10,20)", "update 0 (10,20)", "update 0 (15,25)",
                                        "update 0 (15,25)", "up 0 (16,26)"}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameReportBothButNotHeld) {
    // Both events fall into one frame, so the press is not lost, but the finger is gone by the end
    // of it and no update is raised.
    Input::Feed(PointerEvent::Down({5, 5}));
    Input::Feed(PointerEvent::Up({5, 5}));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{true, false, true}));
    EXPECT_EQ(log_, (std::vector<std::string>{"down 0 (5,5)", "up 0 (5,5)"}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FirstTouchIsThePrimaryPointerAndLaterTouchesDoNotMoveIt) {
    // The pointer ids 7 and 9 come from the caller; the finger indexes 0 and 1 follow the order of
    // landing.
    Input::Feed(PointerEvent::Down({100, 100}, 7));
    Input::Feed(PointerEvent::Down({300, 300}, 9));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{true, true, false}));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::fingers()[0].index, 0);
    EXPECT_EQ(Input::fingers()[1].index, 1);

    // The second finger moves and lifts while the first stays down, so neither the button flags
    // nor the position at 100 may change.
    Input::Feed(PointerEvent::Move({320, 320}, 9));
    Input::Feed(PointerEvent::Up({320, 320}, 9));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{false, true, false})) << "second finger is not the primary";
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);

    Input::Feed(PointerEvent::Up({110, 90}, 7));
    Input::Update();
    EXPECT_EQ(Primary(), (Buttons{false, false, true}));
}

TEST_F(InputTest, ALandingTouchTakesTheLowestFreeIndex) {
    Input::Feed(PointerEvent::Down({1, 1}, 1));
    Input::Feed(PointerEvent::Down({2, 2}, 2));
    Input::Update();
    // Lifting pointer 1 frees index 0, while pointer 2 keeps index 1.
    Input::Feed(PointerEvent::Up({1, 1}, 1));
    Input::Update();
    Input::Feed(PointerEvent::Down({3, 3}, 3));
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list is ordered by landing and not by index: the new finger comes second but has the
    // free index 0.
    EXPECT_EQ(Input::fingers()[1].index, 0);
    EXPECT_EQ(Input::fingers()[1].pointerId, 3);
}

TEST_F(InputTest, OtherButtonsAndUnknownPointersAreIgnored) {
    // Pointer 42 never went down, so its release and its move leave no line in the log.
    Input::Feed(PointerEvent::Up({1, 1}, 42));
    Input::Feed(PointerEvent::Move({1, 1}, 42));
    Input::Feed(PointerEvent::Down({2, 2}));
    Input::Update();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(log_, (std::vector<std::string>{"down 0 (2,2)", "update 0 (2,2)"}));
}

TEST(FingerEvent, AHandlerMayUnsubscribeItselfAndOthersStillRunThatRaise) {
    FingerEvent event;
    int first = 0;
    int second = 0;
    // Declared before the handler, which captures it by reference: the value is known only after
    // Subscribe returns, yet the handler needs it when it runs.
    FingerEvent::Subscription self = 0;
    self = event.Subscribe([&](const Finger&) {
        ++first;
        event.Unsubscribe(self);
    });
    event.Subscribe([&](const Finger&) { ++second; });
    // The first raise runs both handlers and removes one of them; the second runs only the other,
    // giving counts of 1 and 2.
    event.Raise(Finger{});
    event.Raise(Finger{});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(event.subscriberCount(), 1);
}

TEST(FingerEvent, HandlersAddedDuringARaiseStartWithTheNextOne) {
    FingerEvent event;
    int late = 0;
    // Each raise adds one more inner handler. The first raise runs none of them, and the second
    // runs the one added before it but not the one it adds, so the count is 1.
    event.Subscribe([&](const Finger&) { event.Subscribe([&](const Finger&) { ++late; }); });
    event.Raise(Finger{});
    EXPECT_EQ(late, 0);
    event.Raise(Finger{});
    EXPECT_EQ(late, 1);
}

// A scene with no canvas still needs its pointer read every frame: the input
// system installed in the world does it at its stage.
TEST(InputInAWorld, TheInstalledInputSystemReadsThePointerEachFrame) {
    World world;
    world.Install<InputSystem>();
    Input::Feed(PointerEvent::Down({10, 20}));
    // Step takes the place of the direct Input::Update call in the tests above.
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
    // With no new event the press is over after one frame, while the button still counts as held.
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace engine
