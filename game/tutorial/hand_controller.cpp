/*
 * Mimics a finger with an on-screen hand driven by touch events, or by the pointer between
 * touches. Start subscribes the press, move and release handlers and applies the world's shared
 * settings, which every handler then reads afresh, so a change takes effect at the next event.
 * Positions pass through ConvertScreenPoint before the hand is moved, and a point that does not
 * convert leaves it where it was. Presses and releases also start timed routines that swap
 * pictures through ShowPicture. The flag isHolding_ links the two sides: it keeps Update from
 * moving a held hand and a late release routine from hiding it.
 */
#include "game/tutorial/hand_controller.h"

#include <string>

#include "core/utils/wait_utils.h"
#include "engine/input/input.h"
#include "engine/input/touch_input.h"
#include "engine/math/quaternion.h"
#include "engine/platform/log.h"
#include "engine/platform/runtime_platform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/player/drawing.h"

namespace {

using Norvale::Core::Runtime::Utils::WaitUtils;

}  // namespace

void HandController::Register() {
    HandSprite::Register();
    engine::RegisterComponent<HandController>("HandController", [](auto& type) {
        type.Field("clickEff", &HandController::clickEff)
            .Required()
            .Field("handTrans", &HandController::handTrans)
            .Required()
            .Field("handImg", &HandController::handImg)
            .Required()
            .Field("handShadow", &HandController::handShadow)
            .Required()
            .Field("fingerUpSprites", &HandController::fingerUpSprites)
            .Field("fingerDownSprites", &HandController::fingerDownSprites)
            .Field("tapTime", &HandController::tapTime, 0.5f)
            .Operation("SetHandType", &HandController::SetHandType)
            .Operation("SetHandFollowMouse", &HandController::SetHandFollowMouse)
            .Operation("SetHandShadow", &HandController::SetHandShadow)
            .Operation("SetHandRotation", &HandController::SetHandRotation);
    });
}

// Returns a reference into the current world's state, so a write through it is seen by all later
// readers in that world.
HandSettings& HandController::Settings() {
    return engine::World::Current().State<HandSettings>();
}

// The subscriptions capture this, so their tokens are kept for OnDestroy to remove them; otherwise
// a touch after the hand is gone would call into a dead object.
void HandController::Start() {
    fingerDown_ = engine::TouchInput::OnFingerDown.Subscribe(
        [this](const engine::Finger& finger) { HandDown(finger.screenPosition); });
    fingerUp_ = engine::TouchInput::OnFingerUp.Subscribe(
        [this](const engine::Finger& finger) { HandUp(finger.screenPosition); });
    fingerUpdate_ = engine::TouchInput::OnFingerUpdate.Subscribe(
        [this](const engine::Finger& finger) { UpdateHandPos(finger.screenPosition); });
    rectTrans_ = GetComponent<engine::RectTransform>();
    canvas_ = GetComponent<engine::Canvas>();
    if (!rectTrans_ || !canvas_) {
        engine::Log::Error("HandController '" + name() +
                           "' is not on the root of a canvas (its object needs a Canvas and a "
                           "RectTransform): the hand never shows");
    }
    // A hand that follows the pointer is visible from the start; any other stays hidden until the
    // first press that converts.
    ShowHand(Settings().isHandFollowMouse);
    handShadow->SetEnabled(Settings().isHandShadow);
    handImg->transform()->SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, Settings().handRotation));
    // Once a hand has run, handTypeIndex is an index; a hand started again in
    // the same run (a reloaded scene) keeps the pictures the last one showed.
    SetHandType(Settings().handTypeIsIndex ? Settings().handTypeIndex + 1
                                           : Settings().handTypeIndex);
}

void HandController::OnDestroy() {
    engine::TouchInput::OnFingerDown.Unsubscribe(fingerDown_);
    engine::TouchInput::OnFingerUp.Unsubscribe(fingerUp_);
    engine::TouchInput::OnFingerUpdate.Unsubscribe(fingerUpdate_);
}

// Types count from 1 and wrap: with 3 pictures, type 3 gives index 2 and type 4 gives (4 - 1) % 3
// = 0. Type 0 gives -1, which ShowPicture reports and rejects. The list size is cast to int
// because an unsigned remainder would turn that -1 into some large number.
void HandController::SetHandType(int handType) {
    Settings().handTypeIndex = handType;
    if (fingerUpSprites.empty()) {
        engine::Log::Error("HandController has no hand pictures in fingerUpSprites");
        return;
    }
    // The remainder keeps the sign of handType - 1, as the pictures are
    // numbered from 1; a type below 1 gives an index the lists do not have.
    Settings().handTypeIndex =
        (Settings().handTypeIndex - 1) % static_cast<int>(fingerUpSprites.size());
    // From here the stored number is 0-based. Start adds 1 before passing it back, so index 2 goes
    // in as type 3 and comes out as 2 again; without the flag each restart would step back one
    // picture.
    Settings().handTypeIsIndex = true;
    const engine::Sprite* picture = ShowPicture(fingerDownSprites, "fingerDownSprites");
    if (picture == nullptr) {
        return;
    }
    // Only the pressing picture's pivot is applied: both pictures of a type
    // mark the fingertip at the same point.
    engine::RectTransform* pictureRect = handImg->rectTransform();
    // The sprite's pivot is in pixels but the rectangle wants a fraction of its size: a fingertip
    // at (32, 192) in a 128 by 256 picture becomes (0.25, 0.75).
    pictureRect->SetPivot(
        {picture->pivot().x / picture->rect().width, picture->pivot().y / picture->rect().height});
    pictureRect->SetAnchoredPosition(engine::Vector2::Zero());
}

void HandController::SetHandFollowMouse(bool _isHandFollowMouse) {
    Settings().isHandFollowMouse = _isHandFollowMouse;
    ShowHand(Settings().isHandFollowMouse);
}

void HandController::SetHandShadow(bool isShadow) {
    Settings().isHandShadow = isShadow;
    handShadow->SetEnabled(Settings().isHandShadow);
}

// Sets the turn outright rather than adding to it: 30 and then 45 leaves the picture at 45
// degrees.
void HandController::SetHandRotation(int rotation) {
    handImg->transform()->SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(rotation)));
}

void HandController::HandDown(engine::Vector2 screenPoint) {
    if (!Settings().isShowHand) {
        return;
    }
    // Set before the conversion, so a press that cannot be placed still stops the pointer follow
    // until the release.
    isHolding_ = true;
    engine::Vector2 position;
    if (!ConvertScreenPoint(screenPoint, position)) {
        return;
    }
    // Reached only once the point has converted, so the hand never appears at a stale place for a
    // press it cannot follow.
    ShowHand(true);
    handTrans->SetAnchoredPosition(position);
    StartRoutine(CoHandDown());
}

void HandController::UpdateHandPos(engine::Vector2 screenPoint) {
    if (Settings().isShowHand) {
        PlaceHand(screenPoint);
    }
}

void HandController::HandUp(engine::Vector2 screenPoint) {
    if (!Settings().isShowHand) {
        return;
    }
    // Cleared before the release routine starts, because that routine later takes a set flag to
    // mean a newer press is being held.
    isHolding_ = false;
    if (PlaceHand(screenPoint)) {
        StartRoutine(CoHandUp());
    }
}

// Shows the raised picture briefly before the pressing one, so that even a still finger is seen to
// tap. A missing picture ends the routine early, without the burst.
engine::Routine HandController::CoHandDown() {
    if (ShowPicture(fingerUpSprites, "fingerUpSprites") == nullptr) {
        co_return;
    }
    co_await WaitUtils::Wait0p1Sec;
    if (ShowPicture(fingerDownSprites, "fingerDownSprites") == nullptr) {
        co_return;
    }
    // The burst is placed after the wait, at the hand's position by then, so it stays with a
    // finger that has moved since the press.
    clickEff->transform()->SetPosition(handTrans->transform()->position());
    clickEff->Play();
}

engine::Routine HandController::CoHandUp() {
    // The same wait as in CoHandDown keeps the pictures of a quick tap in order: with a release
    // 0.03 s after the press, the raised picture is due about 0.03 s after the pressing one
    // instead of before it.
    co_await WaitUtils::Wait0p1Sec;
    if (ShowPicture(fingerUpSprites, "fingerUpSprites") == nullptr) {
        co_return;
    }
    co_await engine::WaitForSeconds{tapTime};
    // A release routine outlives quick taps; it must not hide the hand of a
    // press that came after it and is still held.
    if (!Settings().isHandFollowMouse && !isHolding_) {
        ShowHand(false);
    }
}

void HandController::Update() {
    // Between touches the pointer moves the hand; during one the finger events do, and the two
    // would otherwise pull it to different places.
    if (isHolding_ || !Settings().isShowHand || !Settings().isHandFollowMouse || !canvas_) {
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    // The viewport point is a fraction of the view, scaled here to canvas pixels: (0.5, 0.25) on a
    // 720 by 1280 canvas gives (360, 320).
    const engine::Vector3 viewport = camera->ScreenToViewportPoint(engine::Input::mousePosition());
    const engine::Rect pixels = canvas_->pixelRect();
    PlaceHand({viewport.x * pixels.width, viewport.y * pixels.height});
}

void HandController::CalculateFrameRect() {
    // The height is a divisor below. On zero the previous frame rectangle is kept.
    if (Settings().frameSize.y == 0) {
        engine::Log::Error("HandController: frameSize needs a height other than 0");
        return;
    }
    const int height = engine::Screen::height();
    // Whole-number arithmetic, dividing first: a height of 1280 with 9 by 16 gives 80 * 9 = 720,
    // and 1000 gives 62 * 9 = 558. On a screen 600 wide, a frame of 720 starts at x = -60.
    const int width = height / Settings().frameSize.y * Settings().frameSize.x;
    const int x = (engine::Screen::width() - width) / 2;
    frameRect_ = engine::Rect(static_cast<float>(x), 0.0f, static_cast<float>(width),
                              static_cast<float>(height));
}

// A guide for framing recordings on the development host; phones never draw it.
void HandController::OnGUI() {
    if (engine::Application::Platform() != engine::RuntimePlatform::Desktop ||
        !Settings().isFrame16x9 || frameRect_.x < 0.0f) {
        return;
    }
    CalculateFrameRect();
    const engine::Color red = engine::Color::Red();
    const float left = frameRect_.x;
    const float right = frameRect_.x + frameRect_.width;
    const float bottom = frameRect_.y + frameRect_.height;
    // Just the two sides are drawn: the frame spans the full screen height, so its top and bottom
    // would lie on the screen's edges.
    Drawing::DrawLine(engine::Vector2(left, bottom), engine::Vector2(left, frameRect_.y), red,
                      10.0f);
    Drawing::DrawLine(engine::Vector2(right, frameRect_.y), engine::Vector2(right, bottom), red,
                      10.0f);
}

bool HandController::ConvertScreenPoint(engine::Vector2 screenPoint,
                                        engine::Vector2& handPosition) {
    engine::Vector2 local;
    // No camera is passed, as the canvas is a screen-space overlay. On failure handPosition is not
    // written, so callers must check the result before using it.
    if (!rectTrans_ || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                           *rectTrans_, screenPoint, nullptr, local)) {
        return false;
    }
    // Added after the conversion, so the offset is in canvas units and not in screen pixels.
    handPosition = local + Settings().handOffset;
    return true;
}

bool HandController::PlaceHand(engine::Vector2 screenPoint) {
    engine::Vector2 position;
    if (!ConvertScreenPoint(screenPoint, position)) {
        return false;
    }
    handTrans->SetAnchoredPosition(position);
    return true;
}

void HandController::ShowHand(bool show) {
    // Hiding leaves the touch subscriptions in place, so the next press can bring the hand back.
    handTrans->sceneObject()->SetActive(show);
}

const engine::Sprite* HandController::ShowPicture(const std::vector<HandSprite>& pictures,
                                                  const char* listName) {
    const int count = static_cast<int>(pictures.size());
    // Checked against the list passed in, since SetHandType wraps by the length of fingerUpSprites
    // alone and a shorter fingerDownSprites could lack the index.
    if (Settings().handTypeIndex < 0 || Settings().handTypeIndex >= count) {
        engine::Log::Error("HandController: hand type index " +
                           std::to_string(Settings().handTypeIndex) + " is outside " + listName +
                           ", which has " + std::to_string(count) + " pictures");
        return nullptr;
    }
    const std::shared_ptr<engine::Sprite>& picture =
        pictures[static_cast<std::size_t>(Settings().handTypeIndex)].sprite();
    if (!picture) {
        engine::Log::Error(std::string("HandController: picture ") +
                           std::to_string(Settings().handTypeIndex) + " of " + listName +
                           " has no image");
        return nullptr;
    }
    handImg->SetSprite(picture);
    // A borrowed pointer for reading the picture's measures; the caller does not own it.
    return picture.get();
}
