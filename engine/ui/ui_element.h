#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/bound_call.h"

namespace engine {

enum class UIAnimation { None, Fade, Scale };

// An animated screen or pop-up. Show activates its object and plays the show
// animation; Hide plays the hide animation and then deactivates the object.
// It is visible from Show until Hide. Each animation raises a start event
// when it begins and a finish event when it ends; scene data binds them to
// bindable operations (a screen's animation hooks).
class UIElement : public Behaviour {
public:
    static void Register();

    UIAnimation animation = UIAnimation::Scale;
    float animationDuration = 0.25f;
    // Whether the element is shown when the scene starts.
    bool startVisible = false;
    // Pop-ups get a copy of the UI manager's background behind them.
    bool isPopup = false;
    std::vector<BoundCall> onInAnimationStart;
    std::vector<BoundCall> onInAnimationFinish;
    std::vector<BoundCall> onOutAnimationStart;
    std::vector<BoundCall> onOutAnimationFinish;

    UIElement() = default;
    UIElement(const UIElement& other);

    // Showing an element that is visible, or hiding one that is not, does
    // nothing and raises no event.
    void Show() { Show(false); }
    void Hide() { Hide(false); }
    // Both events are raised at once, with no animation between them.
    void ShowInstantly() { Show(true); }
    void HideInstantly() { Hide(true); }
    bool isVisible() const { return state_ == State::Showing || state_ == State::Shown; }
    bool isAnimating() const { return state_ == State::Showing || state_ == State::Hiding; }
    // 0 hidden, 1 fully shown; the UI multiplies its drawing's alpha by it
    // for a fading element.
    float alpha() const;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { Hidden, Showing, Shown, Hiding };

    void Show(bool instant);
    void Hide(bool instant);
    void Apply();
    void FinishShow();
    void FinishHide();

    State state_ = State::Hidden;
    // 0 fully hidden, 1 fully shown.
    float progress_ = 0.0f;
    Vector3 restScale_ = Vector3::One();
    bool restCaptured_ = false;
};

}  // namespace engine
