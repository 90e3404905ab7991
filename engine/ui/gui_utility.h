#pragma once

#include "engine/math/vector2.h"

namespace engine {

// Changes to the GUI matrix about a pivot. Each is applied on top of the
// current matrix: what was drawn through it is then scaled or turned.
class GUIUtility {
public:
    static void ScaleAroundPivot(Vector2 scale, Vector2 pivotPoint);
    // Degrees; positive turns clockwise on screen, since GUI y points down.
    static void RotateAroundPivot(float angle, Vector2 pivotPoint);
};

}  // namespace engine
