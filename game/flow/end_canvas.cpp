#include "game/flow/end_canvas.h"

#include "engine/scene/component_registration.h"
#include "game/flow/game_controller.h"

namespace {

const auto kEndCanvasFields = [](auto& type) {
    type.template Base<BaseUI>()
        .Field("fail", &EndCanvas::fail)
        .Field("win", &EndCanvas::win)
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
    GameController::Instance()->Retry();
    Hide();
}

void EndCanvas::Next() {
    GameController::Instance()->Next();
    Hide();
}
