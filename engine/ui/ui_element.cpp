/*
 * Runs the show and hide animations of a UI element as a small state machine. Show and Hide set
 * the state, raise the start event and either finish at once or leave Update to move `progress_`
 * towards 1 or 0. Apply turns the progress into a scale, while alpha() reports it for fades.
 * FinishShow and FinishHide settle the state before raising the finish event, and pop-ups ask the
 * UIManager for a background when showing and release it once hidden.
 */
#include "engine/ui/ui_element.h"

#include "engine/math/mathf.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/enum_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_manager.h"

namespace engine {
namespace {

// The casts pick the public overloads without arguments over the private ones taking `instant`.
const auto kUIElementFields = [](auto& type) {
    type.Field("animation", &UIElement::animation, UIAnimation::Scale)
        .Field("animationDuration", &UIElement::animationDuration, 0.25f)
        .Field("startVisible", &UIElement::startVisible, false)
        .Field("isPopup", &UIElement::isPopup, false)
        .Field("onInAnimationStart", &UIElement::onInAnimationStart)
        .Field("onInAnimationFinish", &UIElement::onInAnimationFinish)
        .Field("onOutAnimationStart", &UIElement::onOutAnimationStart)
        .Field("onOutAnimationFinish", &UIElement::onOutAnimationFinish)
        .Operation("Show", static_cast<void (UIElement::*)()>(&UIElement::Show))
        .Operation("Hide", static_cast<void (UIElement::*)()>(&UIElement::Hide))
        .Operation("ShowInstantly", &UIElement::ShowInstantly)
        .Operation("HideInstantly", &UIElement::HideInstantly);
};

// Ease out: quick to start, gentle to settle.
float Ease(float t) {
    // Halfway through, t = 0.5 gives 0.75.
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

void UIElement::Register() {
    RegisterEnum<UIAnimation>(
        "UIAnimation",
        {{"None", UIAnimation::None}, {"Fade", UIAnimation::Fade}, {"Scale", UIAnimation::Scale}});
    RegisterComponent<UIElement>("UIElement", kUIElementFields);
}

// Copies the settings but not the state, progress or rest scale: a copy of a shown element starts
// hidden and captures its own scale.
UIElement::UIElement(const UIElement& other)
    : Behaviour(other),
      animation(other.animation),
      animationDuration(other.animationDuration),
      startVisible(other.startVisible),
      isPopup(other.isPopup),
      onInAnimationStart(other.onInAnimationStart),
      onInAnimationFinish(other.onInAnimationFinish),
      onOutAnimationStart(other.onOutAnimationStart),
      onOutAnimationFinish(other.onOutAnimationFinish) {}

void UIElement::Awake() {
    // Must be read before Apply changes the scale, since Apply multiplies this value.
    restScale_ = transform()->localScale();
    restCaptured_ = true;
    // Woken by its own Show on an object that started inactive.
    if (state_ != State::Hidden) {
        return;
    }
    if (startVisible) {
        state_ = State::Shown;
        progress_ = 1.0f;
    } else {
        state_ = State::Hidden;
        progress_ = 0.0f;
        sceneObject()->SetActive(false);
    }
}

float UIElement::alpha() const {
    // Elements that don't fade are either fully drawn or, at progress 0, fully transparent.
    return animation == UIAnimation::Fade ? Ease(progress_) : (progress_ > 0.0f ? 1.0f : 0.0f);
}

void UIElement::Show(bool instant) {
    if (isVisible()) {
        return;
    }
    // Set before SetActive because activation may run Awake, which would switch the object off
    // again if it still found the state Hidden.
    state_ = State::Showing;
    sceneObject()->SetActive(true);
    // Covers the case where activation has not run Awake.
    if (!restCaptured_) {
        restScale_ = transform()->localScale();
        restCaptured_ = true;
    }
    if (isPopup) {
        UIManager::Instance().ShowBackgroundFor(*this);
    }
    BoundCall::InvokeAll(onInAnimationStart);
    // A zero or negative duration finishes here rather than reaching the division in Update.
    if (instant || animation == UIAnimation::None || animationDuration <= 0.0f) {
        FinishShow();
        return;
    }
    // `progress_` is not reset, so showing an element halfway through its hide continues from the
    // current size or alpha.
    Apply();
}

void UIElement::Hide(bool instant) {
    if (!isVisible()) {
        return;
    }
    state_ = State::Hiding;
    BoundCall::InvokeAll(onOutAnimationStart);
    // Graphics under an inactive object aren't drawn, so there is no animation to play and the
    // hide ends at once.
    if (instant || animation == UIAnimation::None || animationDuration <= 0.0f ||
        !sceneObject()->activeInHierarchy()) {
        FinishHide();
        return;
    }
    Apply();
}

void UIElement::Update() {
    if (!isAnimating()) {
        return;
    }
    // With a duration of 0.25 s, a frame of 0.05 s advances by 0.2, so a full animation takes
    // about five frames.
    const float step = Time::deltaTime() / animationDuration;
    if (state_ == State::Showing) {
        progress_ = Mathf::Clamp01(progress_ + step);
        Apply();
        if (progress_ >= 1.0f) {
            FinishShow();
        }
    } else {
        progress_ = Mathf::Clamp01(progress_ - step);
        Apply();
        if (progress_ <= 0.0f) {
            FinishHide();
        }
    }
}

void UIElement::FinishShow() {
    progress_ = 1.0f;
    // Settled before the event, so a hook that calls Hide finds the element visible and takes
    // effect.
    state_ = State::Shown;
    Apply();
    BoundCall::InvokeAll(onInAnimationFinish);
}

void UIElement::FinishHide() {
    progress_ = 0.0f;
    state_ = State::Hidden;
    Apply();
    if (isPopup) {
        UIManager::Instance().HideBackgroundFor(*this);
    }
    BoundCall::InvokeAll(onOutAnimationFinish);
    // A finish hook may have shown the element again.
    if (state_ == State::Hidden) {
        sceneObject()->SetActive(false);
    }
}

// Scales from the rest scale each time, so repeated calls don't compound. Under Fade and None the
// scale stays at rest.
void UIElement::Apply() {
    const float t = Ease(progress_);
    switch (animation) {
        case UIAnimation::Scale:
            transform()->SetLocalScale(restScale_ * t);
            break;
        case UIAnimation::Fade:
        case UIAnimation::None:
            transform()->SetLocalScale(restScale_);
            break;
    }
}

}  // namespace engine
