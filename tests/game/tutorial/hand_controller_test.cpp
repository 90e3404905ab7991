/*
 * Drives a HandController on a small canvas built in code and checks its pictures, placement,
 * timing, frame guide and event subscriptions. The fixture makes the pictures, MakeHand wires them
 * to a new hand, and the tests then mostly feed pointer events and step frames before they look at
 * the result. What a hand does depends on HandController::Settings(), which is shared by the hands
 * of a run rather than held by one of them; tests set it before the step that should read it.
 * Times are counted in frames at 60 a second.
 */
#include "game/tutorial/hand_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session/scene_types.h"
#include "engine/input/input.h"
#include "engine/input/touch_input.h"
#include "engine/platform/runtime_platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vector2;

// 720 x 1280 against the canvas's 1080 x 1920 reference: one screen pixel is
// 1.5 canvas units, and the screen's centre is the canvas's origin.
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
const Vector2 kCentre(360.0f, 640.0f);

// Takes the fingertip in pixels and hands the sprite a pivot as a fraction of its size: a
// fingertip at (20, 20) in a 140 x 140 picture gives about (0.143, 0.143).
std::shared_ptr<engine::Sprite> Picture(float width, float height, Vector2 fingertip) {
    return engine::Sprite::Create(
        std::make_shared<engine::Texture>(static_cast<int>(width), static_cast<int>(height)),
        engine::Rect(0, 0, width, height), {fingertip.x / width, fingertip.y / height});
}

// A hand canvas as the game scene has it: the hand's anchor with its picture
// and shadow, and the click burst beside it, with three hand types whose
// pictures differ in size and fingertip.
class HandControllerTest : public engine::test::WorldFixture {
protected:
    // gtest calls this once, before the suite's first fixture is constructed.
    static void SetUpTestSuite() { RegisterSceneTypes(); }

    HandControllerTest() {
        engine::Input::Reset();
        engine::Screen::SetSize(kScreenWidth, kScreenHeight);
        engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
        for (int type = 0; type < 3; ++type) {
            // The sizes come out as 100, 120 and 140, with fingertips at x 0, 10 and 20 when
            // raised and 5, 15 and 25 when pressing. No two pictures share a pivot, so a pivot
            // left over from another picture is noticed.
            const float size = 100.0f + 20.0f * type;
            up.push_back(Picture(size, size, {10.0f * type, 20.0f}));
            down.push_back(Picture(size, size, {10.0f * type + 5.0f, 30.0f}));
        }
    }

    // Builds the canvas; the hand wakes now and starts on the next frame.
    // Off a canvas root, the hand's object is a plain one under the canvas.
    HandController* MakeHand(bool onCanvasRoot = true) {
        engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        engine::SceneObject* root = engine::SceneObject::Create("HandCanvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        if (!onCanvasRoot) {
            // From here root is the holder, so the controller below lands on an object with a
            // RectTransform but no Canvas, while the hand's parts still hang under it.
            root = Child("HandHolder", *root);
        }
        engine::SceneObject* anchor = Child("Hand", *root);
        engine::SceneObject* image = Child("Picture", *anchor);
        engine::SceneObject* click = engine::SceneObject::Create("Click");
        click->transform()->SetParent(root->transform(), false);
        handAnchor = anchor->AddComponent<engine::RectTransform>();
        picture = image->AddComponent<engine::Image>();
        shadow = image->AddComponent<engine::Shadow>();
        burst = click->AddComponent<engine::ParticleSystem>();
        burst->screenSpace = true;

        // The start on the next frame chooses the first picture, so the fields can be filled after
        // AddComponent, but no frame may be stepped before they are.
        HandController* hand = root->AddComponent<HandController>();
        hand->clickEff = burst;
        hand->handTrans = handAnchor;
        hand->handImg = picture;
        hand->handShadow = shadow;
        // The two lists run in parallel: the same index in both is the raised and the pressing
        // picture of one hand type.
        for (std::size_t i = 0; i < up.size(); ++i) {
            hand->fingerUpSprites.push_back(HandSprite::Of(up[i]));
            hand->fingerDownSprites.push_back(HandSprite::Of(down[i]));
        }
        // Half a second is 30 frames, the time the hand stays up after it is raised again; the
        // frame counts in the tap test depend on it.
        hand->tapTime = 0.5f;
        return hand;
    }

    static engine::SceneObject* Child(const char* name, engine::SceneObject& parent) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->transform()->SetParent(parent.transform(), false);
        child->AddComponent<engine::RectTransform>();
        return child;
    }

    static void Feed(const engine::PointerEvent& event) { engine::Input::Feed(event); }
    bool HandShown() const { return handAnchor->sceneObject()->activeSelf(); }
    // In canvas units from the centre, so a touch 40 pixels to the right of kCentre reads as 60.
    Vector2 HandAt() const { return handAnchor->anchoredPosition; }
    const engine::Sprite* Shows() const { return picture->sprite().get(); }

    std::vector<std::shared_ptr<engine::Sprite>> up;
    std::vector<std::shared_ptr<engine::Sprite>> down;
    engine::RectTransform* handAnchor = nullptr;
    engine::Image* picture = nullptr;
    engine::Shadow* shadow = nullptr;
    engine::ParticleSystem* burst = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(HandControllerTest, WithTheInitialSettingsTouchesDoNothingAndTheHandIsHidden) {
    HandController* hand = MakeHand();
    StepFrames(1);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(shadow->enabled());
    // Taken after the first frame, because the start itself sets a picture; from here on the
    // touches must leave it alone.
    const engine::Sprite* before = Shows();

    Feed(engine::PointerEvent::Down(kCentre + Vector2(30, 30)));
    StepFrames(1);
    EXPECT_FALSE(hand->isHolding());
    Feed(engine::PointerEvent::Move(kCentre + Vector2(60, 60)));
    StepFrames(3);
    Feed(engine::PointerEvent::Up(kCentre + Vector2(60, 60)));
    // Long enough for the 0.1 s picture changes and the tapTime wait to run out, so a routine
    // started by mistake would have shown itself by now.
    StepSeconds(1.0f);

    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(hand->isHolding());
    ExpectNear(HandAt(), Vector2::Zero());
    EXPECT_EQ(Shows(), before);
    EXPECT_FALSE(burst->IsAlive());
}

TEST_F(HandControllerTest, AQuickTapShowsRaisedThenPressingThenRaisedThenHides) {
    HandController::Settings().isShowHand = true;
    MakeHand();
    StepFrames(1);
    const engine::Sprite* raised = up[0].get();
    const engine::Sprite* pressing = down[0].get();

    // Press in the first frame, release in the fourth (0.05 s later); at 60
    // frames a second 0.1 s is six frames.
    Feed(engine::PointerEvent::Down(kCentre + Vector2(40, -20)));
    StepFrames(1);
    EXPECT_TRUE(HandShown());
    // 40 x 1.5 = 60 and -20 x 1.5 = -30.
    ExpectNear(HandAt(), {60, -30});
    EXPECT_EQ(Shows(), raised);
    StepFrames(2);
    Feed(engine::PointerEvent::Up(kCentre + Vector2(40, -20)));
    // With the press in frame 1, these are frames 4 to 6. The release is handled in frame 4, yet
    // the raised picture keeps its full 0.1 s, so a quick tap still gets to the pressing picture
    // in frame 7.
    StepFrames(3);
    EXPECT_EQ(Shows(), raised);
    EXPECT_FALSE(burst->IsAlive());

    // 0.1 s after the press: the pressing picture and the burst at the hand.
    StepFrames(1);
    EXPECT_EQ(Shows(), pressing);
    EXPECT_TRUE(burst->IsAlive());
    ExpectNear(Vector2(burst->transform()->position()),
               Vector2(handAnchor->transform()->position()));

    // 0.1 s after the release: raised again, and shown for tapTime more.
    StepFrames(2);
    // This is frame 9. The release came in frame 4, and six frames on from it is frame 10, where
    // the raised picture returns.
    EXPECT_EQ(Shows(), pressing);
    StepFrames(1);
    EXPECT_EQ(Shows(), raised);
    // tapTime runs from frame 10 to frame 40; 29 steps reach frame 39, the last one with the hand
    // shown.
    StepFrames(29);
    EXPECT_TRUE(HandShown());
    StepFrames(1);
    EXPECT_FALSE(HandShown());
}

TEST_F(HandControllerTest, HandTypesAreOneBasedAndWrapRoundThePictures) {
    HandController* hand = MakeHand();
    StepFrames(1);
    ASSERT_EQ(HandController::Settings().handTypeIndex, 0) << "the first start selects type 1";

    struct Case {
        int handType;
        int index;
    };
    // The index is the type less one, wrapped by the three pictures: type 4 gives 3 % 3 = 0. It
    // comes right after type 3, so the index has to move from 2 back to 0.
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{4, 0}, Case{2, 1}}) {
        hand->SetHandType(c.handType);
        EXPECT_EQ(HandController::Settings().handTypeIndex, c.index) << c.handType;
        // The pressing picture is shown at once, with no frame stepped after the call.
        EXPECT_EQ(Shows(), down[c.index].get()) << c.handType;
        const engine::Sprite& pressing = *down[c.index];
        // Sprite::pivot() is in pixels and the RectTransform's pivot is a fraction, hence the
        // division by the picture's size.
        ExpectNear(picture->rectTransform()->pivot, {pressing.pivot().x / pressing.rect().width,
                                                     pressing.pivot().y / pressing.rect().height});
        // With the pivot on the fingertip, a zero offset puts the fingertip exactly on the hand's
        // anchor, whatever the picture's size.
        ExpectNear(picture->rectTransform()->anchoredPosition, Vector2::Zero());
    }
}

TEST_F(HandControllerTest, AHandTypeWithNoPictureLogsAndKeepsThePicture) {
    HandController* hand = MakeHand();
    StepFrames(1);
    // Type 3 moves the hand off its starting picture, so the check for down[2] below tells a kept
    // picture from a reset one. The log is cleared afterwards so that the errors found come from
    // the calls that follow.
    hand->SetHandType(3);
    log.Clear();

    hand->SetHandType(0);
    // A remainder in C++ keeps the sign of its left side, so -1 % 3 is -1 and does not wrap to 2.
    EXPECT_EQ(HandController::Settings().handTypeIndex, -1);
    EXPECT_EQ(Shows(), down[2].get());
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "HandController: hand type index -1 is outside fingerDownSprites, which has 3 pictures"));

    // The press stops at its first picture too, and plays no burst.
    HandController::Settings().isShowHand = true;
    Feed(engine::PointerEvent::Down(kCentre));
    // 0.2 s goes past the 0.1 s mark at which a valid hand type would change to the pressing
    // picture and play the burst.
    StepSeconds(0.2f);
    EXPECT_EQ(Shows(), down[2].get());
    EXPECT_FALSE(burst->IsAlive());
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "HandController: hand type index -1 is outside fingerUpSprites, which has 3 pictures"));

    // Type 1 is valid and fingerDownSprites still has its three pictures, so the empty raised list
    // alone must bring the message.
    hand->fingerUpSprites.clear();
    hand->SetHandType(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "HandController has no hand pictures in fingerUpSprites"));
}

TEST_F(HandControllerTest, FollowingThePointerPausesWhileHoldingAndResumesAfter) {
    HandController::Settings().isShowHand = true;
    HandController::Settings().isHandFollowMouse = true;
    HandController* hand = MakeHand();
    StepFrames(1);
    // No touch has arrived yet: following the pointer is enough to show the hand.
    EXPECT_TRUE(HandShown());

    Feed(engine::PointerEvent::Move(kCentre + Vector2(10, 10)));
    StepFrames(1);
    ExpectNear(HandAt(), {15, 15});

    // The mouse holds still while a second finger lands and drags elsewhere:
    // only the finger events place the hand, the pointer follow would not.
    constexpr long long kTouch = 7;
    Feed(engine::PointerEvent::Down(kCentre + Vector2(20, 0)));
    Feed(engine::PointerEvent::Down(kCentre + Vector2(40, 0), kTouch));
    // Both presses arrive in the same frame and the later one places the hand: 40 x 1.5 = 60,
    // where the mouse's own press would give 30.
    StepFrames(1);
    EXPECT_TRUE(hand->isHolding());
    ExpectNear(HandAt(), {60, 0});
    Feed(engine::PointerEvent::Move(kCentre + Vector2(50, 0), kTouch));
    StepFrames(1);
    ExpectNear(HandAt(), {75, 0});

    // Both pointers are lifted before the hold is checked. The next mouse move then places the
    // hand again, at -20 x 1.5 = -30.
    Feed(engine::PointerEvent::Up(kCentre + Vector2(50, 0), kTouch));
    Feed(engine::PointerEvent::Up(kCentre + Vector2(20, 0)));
    StepFrames(1);
    EXPECT_FALSE(hand->isHolding());
    Feed(engine::PointerEvent::Move(kCentre + Vector2(-20, 0)));
    StepFrames(1);
    ExpectNear(HandAt(), {-30, 0});
    StepSeconds(1.0f);
    EXPECT_TRUE(HandShown()) << "following the pointer keeps the hand shown";
}

TEST_F(HandControllerTest, AHandOffACanvasRootIsReportedOnceAndNeverShows) {
    HandController::Settings().isShowHand = true;
    HandController::Settings().isHandFollowMouse = true;
    MakeHand(false);
    StepFrames(1);
    Feed(engine::PointerEvent::Move(kCentre + Vector2(10, 10)));
    Feed(engine::PointerEvent::Down(kCentre));
    StepFrames(2);
    Feed(engine::PointerEvent::Up(kCentre));
    StepSeconds(1.0f);

    // Contains would also pass on a repeated message, so the errors are counted: the move, the
    // press, the release and the second of frames after them must add none.
    int errors = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        errors += entry.level == engine::LogLevel::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "HandController 'HandHolder' is not on the root of a canvas (its "
                             "object needs a Canvas and a RectTransform): the hand never shows"));
}

TEST_F(HandControllerTest, HandOffsetShiftsEveryPlacement) {
    HandController::Settings().isShowHand = true;
    HandController::Settings().isHandFollowMouse = true;
    // The offset is in canvas units and is added after scaling: 10 pixels right of the centre
    // gives 10 x 1.5 + 100 = 115, and y stays at -50.
    HandController::Settings().handOffset = {100, -50};
    HandController* hand = MakeHand();
    StepFrames(1);

    Feed(engine::PointerEvent::Move(kCentre));
    StepFrames(1);
    ExpectNear(HandAt(), {100, -50});
    Feed(engine::PointerEvent::Down(kCentre + Vector2(10, 0)));
    StepFrames(1);
    ExpectNear(HandAt(), {115, -50});
    // Called directly, UpdateHandPos and HandUp take a screen position and place the hand at once,
    // without a frame in between.
    hand->UpdateHandPos(kCentre + Vector2(20, 0));
    ExpectNear(HandAt(), {130, -50});
    hand->HandUp(kCentre + Vector2(30, 0));
    ExpectNear(HandAt(), {145, -50});
}

TEST_F(HandControllerTest, AReleaseDoesNotHideAHandThatIsPressedAgain) {
    HandController::Settings().isShowHand = true;
    MakeHand();
    StepFrames(1);
    Feed(engine::PointerEvent::Down(kCentre));
    StepFrames(2);
    Feed(engine::PointerEvent::Up(kCentre));
    StepFrames(2);
    Feed(engine::PointerEvent::Down(kCentre));
    // The first release's routine ends 0.6 s after it, while this press holds.
    StepSeconds(1.0f);
    EXPECT_TRUE(HandShown());
    Feed(engine::PointerEvent::Up(kCentre));
    // Longer than the 0.6 s a release needs, 0.1 s until the hand is raised plus the 0.5 s of
    // tapTime, so with no new press the hide goes through.
    StepSeconds(0.7f);
    EXPECT_FALSE(HandShown());
}

TEST_F(HandControllerTest, TheFirstFrameAppliesTheSettingsAndDestroyUnsubscribes) {
    HandController::Settings().isHandShadow = true;
    HandController::Settings().handRotation = 30.0f;
    // The first start in a run reads this value as a one-based type, so 2 becomes index 1 and
    // down[1] is the picture expected below.
    HandController::Settings().handTypeIndex = 2;
    // The events are static and may already have subscribers, so the checks compare with a count
    // taken before the hand exists. The one count serves all three events, which therefore have to
    // begin level.
    const int before = engine::TouchInput::OnFingerDown.subscriberCount();
    HandController* hand = MakeHand();
    StepFrames(1);
    EXPECT_TRUE(shadow->enabled());
    EXPECT_NEAR(picture->transform()->localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(Shows(), down[1].get());
    EXPECT_EQ(engine::TouchInput::OnFingerDown.subscriberCount(), before + 1);
    EXPECT_EQ(engine::TouchInput::OnFingerUp.subscriberCount(), before + 1);
    EXPECT_EQ(engine::TouchInput::OnFingerUpdate.subscriberCount(), before + 1);

    // The frame after Destroy lets the removal take effect before the counts are read.
    engine::Object::Destroy(hand->sceneObject());
    StepFrames(1);
    EXPECT_EQ(engine::TouchInput::OnFingerDown.subscriberCount(), before);
    EXPECT_EQ(engine::TouchInput::OnFingerUp.subscriberCount(), before);
    EXPECT_EQ(engine::TouchInput::OnFingerUpdate.subscriberCount(), before);
}

// A reloaded scene starts a new hand in the same run: it shows the same
// pictures as the hand before it rather than reading the index as a type.
TEST_F(HandControllerTest, AHandStartedAgainInTheSameRunKeepsThePictures) {
    HandController* first = MakeHand();
    StepFrames(1);
    // Type 3 leaves index 2 in the shared settings, where the second hand finds it.
    first->SetHandType(3);
    engine::Object::Destroy(first->sceneObject());
    StepFrames(1);

    // MakeHand also points handAnchor and picture at the new objects, so Shows() below reads the
    // second hand and not the destroyed one.
    MakeHand();
    StepFrames(1);
    // Read as a type, the stored 2 would turn into index 1 and show down[1]; a later start has to
    // take it as the index it already is.
    EXPECT_EQ(HandController::Settings().handTypeIndex, 2);
    EXPECT_EQ(Shows(), down[2].get());
}

TEST_F(HandControllerTest, FrameRectIsTheWidestFrameOfTheAspectAtFullHeight) {
    HandController* hand = MakeHand();
    struct Case {
        int width;
        int height;
        engine::Rect expected;
    };
    // The expected widths are nine times the whole sixteenths of the height: 2960 / 16 = 185 gives
    // 1665, and 1000 / 16 = 62, rounded down, gives 558. The frame is centred, and x goes negative
    // when it is wider than the screen: (1440 - 1665) / 2 = -112 with the half dropped.
    for (const Case& c :
         {Case{1080, 1920, {0, 0, 1080, 1920}}, Case{1440, 2960, {-112, 0, 1665, 2960}},
          Case{1000, 1000, {221, 0, 558, 1000}}}) {
        engine::Screen::SetSize(c.width, c.height);
        hand->CalculateFrameRect();
        EXPECT_EQ(hand->frameRect(), c.expected) << c.width << " x " << c.height;
    }
}

// Two red bands at the frame's edges, on the desktop host only.
TEST_F(HandControllerTest, TheFrameGuideIsDrawnOnTheDesktopOnly) {
    HandController::Settings().isFrame16x9 = true;
    // At this height the frame is 1080 wide, which leaves 180 pixels free on either side of it.
    engine::Screen::SetSize(1440, 1920);
    MakeHand();
    // Counts pure red vertices in the overlay of the last rendered frame, so a frame has to be
    // stepped before a call to see a change.
    const auto redVertices = [this] {
        int count = 0;
        for (const engine::GeometryBatch& batch :
             world.System<engine::RenderSystem>().lastFrame().overlay) {
            for (const engine::RenderVertex& v : batch.vertices) {
                count += v.color == engine::Color32(255, 0, 0, 255) ? 1 : 0;
            }
        }
        return count;
    };
    StepFrames(1);
    // Two bands with four corners each make eight vertices.
    EXPECT_EQ(redVertices(), 8);

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    StepFrames(1);
    EXPECT_EQ(redVertices(), 0);
    // The platform is set through a static call and outlasts this test. The checks above are
    // EXPECTs, which do not leave the function on failure, so the reset is still reached.
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
}

}  // namespace
