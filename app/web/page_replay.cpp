#include "app/web/page_replay.h"

#include <emscripten/emscripten.h>

#include <array>
#include <string>

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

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
    Module.objectToPage = function(name) {
        Module.pageRect = null;
        Module.locateName = String(name);
        Module._PageReplayLocate();
        return Module.pageRect;
    };
});

// The name objectToPage asks for, cut to fit `out`.
EM_JS(void, ReadLocateName, (char* out, int size),
      { stringToUTF8(Module.locateName || "", out, size); });

// A rectangle of the game's screen (drawable pixels from the bottom left)
// in the page's CSS pixels from its top left.
EM_JS(void, ReportPageRect, (float left, float bottom, float right, float top), {
    var canvas = Module.canvas;
    var box = canvas.getBoundingClientRect();
    var rect = {};
    rect.x = box.left + (left * box.width) / canvas.width;
    rect.y = box.top + ((canvas.height - top) * box.height) / canvas.height;
    rect.width = ((right - left) * box.width) / canvas.width;
    rect.height = ((top - bottom) * box.height) / canvas.height;
    Module.pageRect = rect;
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

// The screens are screen-space canvases, whose world units are pixels.
EMSCRIPTEN_KEEPALIVE void PageReplayLocate() {
    char name[128];
    ReadLocateName(name, sizeof name);
    for (engine::RectTransform* rect : engine::Object::FindObjectsOfType<engine::RectTransform>()) {
        if (rect->sceneObject()->name() == name) {
            const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
            ReportPageRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
            return;
        }
    }
}

}  // extern "C"

void PageReplay::Install(bool held) {
    holdAt = held ? 0 : -1;
    InstallPageHooks();
}

bool PageReplay::MayStep(int frame) {
    return holdAt < 0 || frame <= holdAt;
}
