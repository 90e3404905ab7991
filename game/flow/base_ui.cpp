/*
 * Passes a screen's show, hide and visibility calls on to its UI element, and gives scenes the
 * names they call them by.
 */
#include "game/flow/base_ui.h"

#include "engine/scene/component_registration.h"

namespace {

// The animation hooks are virtual, so a call through these member pointers reaches the override of
// a derived screen.
const auto kBaseUIFields = [](auto& type) {
    type.Field("uiElement", &BaseUI::uiElement)
        .Required()
        .Operation("Show", &BaseUI::Show)
        .Operation("Hide", &BaseUI::Hide)
        .Operation("CloseUIElement", &BaseUI::CloseUIElement)
        .Operation("OnInAnimationStart", &BaseUI::OnInAnimationStart)
        .Operation("OnInAnimationFinish", &BaseUI::OnInAnimationFinish)
        .Operation("OnOutAnimationStart", &BaseUI::OnOutAnimationStart)
        .Operation("OnOutAnimationFinish", &BaseUI::OnOutAnimationFinish);
};

}  // namespace

void BaseUI::Register() {
    engine::RegisterComponent<BaseUI>("BaseUI", kBaseUIFields);
}

bool BaseUI::IsVisible() const {
    return uiElement->isVisible();
}

void BaseUI::Show() {
    uiElement->Show();
}

void BaseUI::Hide() {
    uiElement->Hide();
}

engine::Routine BaseUI::WaitToShow(float waitTime) {
    // Suspends only this routine; the show animation begins when it resumes.
    co_await engine::WaitForSeconds{waitTime};
    Show();
}
