/*
 * Works out the world rectangle an orthographic camera shows, centred on the camera's position.
 */
#include "core/utils/camera_tools.h"

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Norvale::Core::Runtime::Utils {

engine::Rect CameraTools::GetScreenRect(const engine::Camera& cam) {
    // orthographicSize is half the view's height: size 5 with aspect 2 gives a rectangle 10 high
    // and 20 wide.
    const float height = 2.0f * cam.orthographicSize;
    const float width = height * cam.aspect();
    const engine::Vector3 position = cam.transform()->position();
    // The rectangle starts at its minimum corner, hence the half-size offsets.
    return {position.x - width / 2.0f, position.y - height / 2.0f, width, height};
}

engine::Rect CameraTools::GetScreenRect() {
    const engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) {
        engine::Log::Warning("CameraTools.GetScreenRect: the scene has no main camera");
        return {};
    }
    return GetScreenRect(*cam);
}

}  // namespace Norvale::Core::Runtime::Utils
