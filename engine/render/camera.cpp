/*
 * Ties a camera component to the scene: its transform and public lens fields are gathered with the
 * current screen size into a CameraView, and each conversion here builds such a view and lets it
 * do the math. Nothing is cached, so a moved transform, an edited field or a resized screen counts
 * from the next call on. A static search picks the main camera.
 */
#include "engine/render/camera.h"

#include "engine/platform/assert.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The defaults here repeat the member initialisers in camera.h, so a change to one belongs in
// both.
const auto kCameraFields = [](auto& type) {
    type.Field("orthographic", &Camera::orthographic, false)
        .Field("fieldOfView", &Camera::fieldOfView, 60.0f)
        .Range(1.0, 179.0)
        .Field("orthographicSize", &Camera::orthographicSize, 5.0f)
        .Field("nearClipPlane", &Camera::nearClipPlane, 0.3f)
        .Field("farClipPlane", &Camera::farClipPlane, 1000.0f)
        .Field("backgroundColor", &Camera::backgroundColor, Color(0.19f, 0.3f, 0.47f, 1.0f));
};

}  // namespace

void Camera::Register() {
    RegisterComponent<Camera>("Camera", kCameraFields);
}

void Camera::Awake() {
    // This looks the system up and does not install it, so the world needs it before a camera
    // wakes.
    ENGINE_ASSERT(World::Current().FindSystem<RenderSystem>(),
                  "A camera needs the render system installed");
}

// Searches afresh on each call. With an enabled untagged camera found first and an enabled tagged
// one after it, the first becomes the fallback but the second is returned.
Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) {
            continue;
        }
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
        if (fallback == nullptr) {
            fallback = camera;
        }
    }
    return fallback;
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform()->position();
    v.rotation = transform()->rotation();
    v.orthographic = orthographic;
    v.fieldOfView = fieldOfView;
    v.orthographicSize = orthographicSize;
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    v.pixelWidth = Screen::width();
    v.pixelHeight = Screen::height();
    return v;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Only x and y matter here; the point's z is dropped.
    return view().ScreenPointToRay({screen.x, screen.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return view().WorldToScreenPoint(world);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return view().WorldToViewportPoint(world);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return view().ScreenToViewportPoint(screen);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return view().ViewportToScreenPoint(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return view().ScreenToWorldPoint(screen);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return view().ViewportToWorldPoint(viewport);
}

}  // namespace engine
