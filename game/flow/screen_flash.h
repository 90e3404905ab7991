#pragma once

#include "engine/scene/handle.h"
#include "game/flow/end_moment.h"

namespace engine {
class Image;
}

// A loss flashes the screen red: `image`, a full-screen picture taking no
// taps, shows at `peak` opacity and fades out over `seconds`; it is switched
// off the rest of the time.
class ScreenFlash : public EndMoment {
public:
    static void Register();

    engine::Handle<engine::Image> image;
    float peak = 0.45f;
    float seconds = 0.4f;

protected:
    void Update() override;
    void OnEndGame(bool iswin) override;

private:
    float left_ = 0.0f;
};
