#include "app/web/page_replay.h"

#include <emscripten/emscripten.h>

#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace {

// The last frame the game may make; negative for no hold.
int holdAt = -1;

EM_JS(void, InstallPageHooks, (), {
    Module.floorToPage = function(x, z) {
        Module.pagePoint = null;
        Module._PageReplayProject(x, z);
        return Module.pagePoint;
    };
    Module.holdAt = function(frame) {
        Module._PageReplayHoldAt(frame);
    };
});

// A point of the game's screen (drawable pixels from the bottom left) in the
// page's CSS pixels, through the canvas's place and scale on the page.
EM_JS(void, ReportPagePoint, (float screenX, float screenY), {
    var canvas = Module.canvas;
    var box = canvas.getBoundingClientRect();
    var point = {};
    point.x = box.left + (screenX * box.width) / canvas.width;
    point.y = box.top + ((canvas.height - screenY) * box.height) / canvas.height;
    Module.pagePoint = point;
});

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void PageReplayProject(float x, float z) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 at = camera->WorldToScreenPoint({x, 0.0f, z});
    ReportPagePoint(at.x, at.y);
}

EMSCRIPTEN_KEEPALIVE void PageReplayHoldAt(int frame) {
    holdAt = frame;
}

}  // extern "C"

void PageReplay::Install(bool held) {
    holdAt = held ? 0 : -1;
    InstallPageHooks();
}

bool PageReplay::MayStep(int frame) {
    return holdAt < 0 || frame <= holdAt;
}
