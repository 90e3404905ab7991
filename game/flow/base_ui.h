#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_element.h"

// A screen over the scene, placed beside the UI element that shows and hides
// it with its animations. The public operations are there for scene buttons
// and for the element's animation events.
class BaseUI : public engine::Behaviour {
public:
    static void Register();

    // The UI element of this same object, set in the scene.
    engine::Handle<engine::UIElement> uiElement;

    engine::UIElement* UiElement() const { return uiElement.Get(); }
    bool IsVisible() const;
    // Both animate: the screen is still on its way in or out when they return.
    void Show();
    void Hide();
    void CloseUIElement() { Hide(); }
    engine::Routine WaitToShow(float waitTime);

    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}
};
