#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Everything a camera needs to map between the world and the screen: its
// pose, its lens and the pixel size of what it draws into. Screen points are
// pixels from the bottom-left corner; z of a screen point is the distance in
// front of the camera along its forward axis.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    // Half the height of the view in scene units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int pixelWidth = 720;
    int pixelHeight = 1280;

    float aspect() const;
    Vector3 forward() const { return rotation * Vector3::Forward(); }

    Matrix4x4 worldToCameraMatrix() const;
    // The identity, with an error, when the lens cannot project.
    Matrix4x4 projectionMatrix() const;
    // A zero field of view or size, a zero aspect, or near equal to far.
    bool IsDegenerate() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // The ray starts on the near plane, so nothing behind the lens is hit.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // z is carried through unchanged.
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // z is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

private:
    // Half extents of the view at distance 1 (perspective) or of the box
    // (orthographic).
    Vector2 HalfExtent() const;
};

}  // namespace engine
