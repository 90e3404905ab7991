#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector2.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

// Screen-point tests against UI rectangles. A null camera means a
// screen-space overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    // The point of `rect`'s plane under `screenPoint`, in `rect`'s local
    // space. False, leaving `localPoint` alone, when the plane is seen edge on.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The box around `child`'s rectangle and those of every rectangle below
    // it, in `root`'s local space. An empty box at the origin when there are
    // none.
    static Bounds CalculateRelativeRectTransformBounds(const Transform& root,
                                                       const Transform& child);
};

}  // namespace engine
