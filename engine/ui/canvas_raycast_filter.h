#pragma once

#include "engine/math/vector2.h"

namespace engine {

class Camera;

// A component on a UI graphic's object that may let touches through: the
// graphic is hit only where every filter on its object says yes.
class ICanvasRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;

protected:
    ~ICanvasRaycastFilter() = default;
};

}  // namespace engine
