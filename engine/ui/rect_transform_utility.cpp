/*
 * Maps screen points into a UI rectangle and measures groups of rectangles in another transform's
 * space. The containment test is built on the point conversion: a ray is cast at the rectangle's
 * plane, the hit is brought into local space, and that point is compared with the rectangle. The
 * bounds calculation instead gathers world corners and converts each one to the root's space.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    // The plane and the inverse transform below are read from the Transform, so pending layout has
    // to be written into it first.
    rect.ForceUpdateRectTransforms();
    const Transform& t = *rect.transform();
    Ray ray;
    if (camera != nullptr) {
        ray = camera->ScreenPointToRay(Vector3(screenPoint));
    } else {
        // Overlay world units are pixels, so the ray runs straight along z at the pixel's x and y.
        // For an unrotated, unscaled rectangle at (400, 300, 0), screen point (410, 320) gives
        // local point (10, 20).
        ray = Ray({screenPoint.x, screenPoint.y, -1.0f}, Vector3::Forward());
    }
    const Vector3 normal = t.forward();
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up. The sign of
    // `facing` doesn't matter, so a rectangle seen from behind still gets a point.
    if (std::fabs(facing) < 1e-6f) {
        return false;
    }
    const float distance = Vector3::Dot(t.position() - ray.origin, normal) / facing;
    const Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    // Both sides are in local space around the pivot, so rotation and scale are already accounted
    // for.
    return rect.rect().Contains(local);
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root,
                                                                  const Transform& child) {
    const std::vector<RectTransform*> rects = child.GetComponentsInChildren<RectTransform>(false);
    if (rects.empty()) {
        return {};
    }
    bool first = true;
    Bounds bounds;
    for (RectTransform* r : rects) {
        for (const Vector3& corner : r->GetWorldCorners()) {
            const Vector3 local = root.InverseTransformPoint(corner);
            // The first corner replaces the default box instead of growing it, which would pull
            // the origin in: corners from x 100 to 200 must not give a box from 0 to 200.
            if (first) {
                bounds = {local, Vector3::Zero()};
                first = false;
            } else {
                bounds.Encapsulate(local);
            }
        }
    }
    return bounds;
}

}  // namespace engine
