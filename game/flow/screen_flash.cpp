#include "game/flow/screen_flash.h"

#include <algorithm>

#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

void ScreenFlash::Register() {
    engine::RegisterComponent<ScreenFlash>("ScreenFlash", [](auto& type) {
        type.Field("image", &ScreenFlash::image)
            .Required()
            .Field("peak", &ScreenFlash::peak, 0.45f)
            .Range(0.0, 1.0)
            .Field("seconds", &ScreenFlash::seconds, 0.4f)
            .Range(0.01, 10.0);
    });
}

void ScreenFlash::OnEndGame(bool iswin) {
    if (!iswin) {
        left_ = seconds;
    }
}

void ScreenFlash::Update() {
    if (!image) {
        return;
    }
    left_ = std::max(left_ - engine::Time::deltaTime(), 0.0f);
    image->color.a = peak * left_ / seconds;
    // A clear picture over the whole screen would still cost a blend of
    // every pixel each frame, so it is drawn only while it flashes.
    const bool flashing = left_ > 0.0f;
    if (image->enabled() != flashing) {
        image->SetEnabled(flashing);
    }
}
