/*
 * Makes the home screen's show and tap callable by name from scene data, and turns a tap into a
 * report to listeners.
 */
#include "game/flow/home_canvas.h"

#include "engine/scene/component_registration.h"

namespace {

const auto kHomeCanvasFields = [](auto& type) {
    type.template Base<BaseUI>()
        .Operation("SetInfor", &HomeCanvas::SetInfor)
        .Operation("TapToPlay", &HomeCanvas::TapToPlay);
};

}  // namespace

void HomeCanvas::Register() {
    engine::RegisterComponent<HomeCanvas>("HomeCanvas", kHomeCanvasFields);
}

void HomeCanvas::TapToPlay() {
    // A second tap during the hide animation stops here, so play is not started twice.
    if (!IsVisible()) {
        return;
    }
    onTapToPlay.Invoke();
    Hide();
}
