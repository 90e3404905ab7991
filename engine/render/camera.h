#pragma once

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/render/camera_view.h"
#include "engine/scene/component.h"

namespace engine {

// A view into the scene from its object's transform, drawing into the whole
// screen. The main camera is the first enabled camera tagged "MainCamera",
// or failing that the first enabled camera at all.
class Camera : public Component {
public:
    static void Register();

    using Component::SetEnabled;

    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.0f);

    // Null when the scene has no enabled camera on an active object.
    static Camera* main();

    // The camera's pose, lens and the current screen size, for the math.
    CameraView view() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return view().aspect(); }

    Ray ScreenPointToRay(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

protected:
    // Brings in the world's render system, which draws what it sees.
    void Awake() override;
};

}  // namespace engine
