/*
 * Maps points between world, viewport and screen space and builds the matrices for the same lens.
 * Viewport coordinates run from 0 to 1 across the view and are the middle step: world points
 * become viewport points before being scaled to pixels, and screen points take the reverse path.
 * HalfExtent gives the lens size to both directions, which keeps projecting and unprojecting
 * consistent.
 */
#include "engine/render/camera_view.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

float CameraView::aspect() const {
    // A screen of 720 by 1280 gives 0.5625; a height of zero or less gives 1 instead of a division
    // by zero.
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight)
                           : 1.0f;
}

Matrix4x4 CameraView::worldToCameraMatrix() const {
    return Matrix4x4::View(position, rotation);
}

Matrix4x4 CameraView::projectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtent();
        return Matrix4x4::Orthographic(-half.x, half.x, -half.y, half.y, nearClipPlane,
                                       farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// Must test the same lens values that projectionMatrix passes on, or the answer would not match
// the matrix.
bool CameraView::IsDegenerate() const {
    if (orthographic) {
        const Vector2 half = HalfExtent();
        return Matrix4x4::IsDegenerateOrthographic(-half.x, half.x, -half.y, half.y, nearClipPlane,
                                                   farClipPlane);
    }
    return Matrix4x4::IsDegeneratePerspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector2 CameraView::HalfExtent() const {
    // A field of view of 60 degrees gives tan(30 degrees), about 0.577, and at an aspect of 0.5625
    // a half width of about 0.325.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::kDeg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Ray CameraView::ScreenPointToRay(Vector2 screen) const {
    const Vector3 viewport = ScreenToViewportPoint(Vector3(screen));
    return ViewportPointToRay({viewport.x, viewport.y});
}

Ray CameraView::ViewportPointToRay(Vector2 viewport) const {
    const Vector2 half = HalfExtent();
    // Moves the 0 to 1 range to -1 to 1 around the centre, so 0.75 becomes 0.5, halfway to the
    // right edge.
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 fwd = forward();
    if (orthographic) {
        const Vector3 origin =
            position + right * (nx * half.x) + up * (ny * half.y) + fwd * nearClipPlane;
        return Ray(origin, fwd);
    }
    const Vector3 direction = fwd + right * (nx * half.x) + up * (ny * half.y);
    // The forward part of `direction` is exactly 1 here, so scaling by the near distance lands on
    // the near plane even for rays toward the corners.
    return Ray(position + direction * nearClipPlane, direction);
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const Vector2 half = HalfExtent();
    float nx = local.x / half.x;
    float ny = local.y / half.y;
    if (!orthographic) {
        // Points behind the camera mirror through the lens, as a projection does.
        const float depth = std::fabs(local.z) > Mathf::kEpsilon ? local.z : Mathf::kEpsilon;
        // With a half width of 0.5, a point at local x 2.5 and z 10 gives 5, then 0.5 here, and a
        // viewport x of 0.75.
        nx /= depth;
        ny /= depth;
    }
    // z is the true depth and not the guarded one, so a negative value tells the caller the point
    // is behind the camera.
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth > 0 ? pixelWidth : 1),
            screen.y / static_cast<float>(pixelHeight > 0 ? pixelHeight : 1), screen.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth),
            viewport.y * static_cast<float>(pixelHeight), viewport.z};
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtent();
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    // Perspective extents hold at distance 1 and grow with depth, while the orthographic box keeps
    // its size. In perspective a z of 0 therefore gives the camera position for every viewport
    // point.
    const float scale = orthographic ? 1.0f : viewport.z;
    const Vector3 local{nx * half.x * scale, ny * half.y * scale, viewport.z};
    return position + rotation * local;
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
