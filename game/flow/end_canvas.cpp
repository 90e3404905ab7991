/*
 * Switches between the win and fail panels and turns button presses into events, taking them only
 * while the screen is visible.
 */
#include "game/flow/end_canvas.h"

#include "engine/scene/component_registration.h"

namespace {

const auto kEndCanvasFields = [](auto& type) {
    type.template Base<BaseUI>()
        .Field("fail", &EndCanvas::fail)
        .Required()
        .Field("win", &EndCanvas::win)
        .Required()
        .Operation("SetInfor", &EndCanvas::SetInfor)
        .Operation("Retry", &EndCanvas::Retry)
        .Operation("Next", &EndCanvas::Next);
};

}  // namespace

void EndCanvas::Register() {
    engine::RegisterComponent<EndCanvas>("EndCanvas", kEndCanvasFields);
}

void EndCanvas::SetInfor(bool iswin) {
    win->SetActive(iswin);
    fail->SetActive(!iswin);
    Show();
}

void EndCanvas::Retry() {
    if (!IsVisible()) {
        return;
    }
    // Listeners run before the hide starts; from then on the check above turns further presses
    // away.
    onRetry.Invoke();
    Hide();
}

void EndCanvas::Next() {
    if (!IsVisible()) {
        return;
    }
    onNext.Invoke();
    Hide();
}
