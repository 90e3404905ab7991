#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Where a shape sits in the world: local points are scaled, then rotated,
// then moved. The scale is per axis of the shape's own frame, so a pose
// cannot shear.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    Vector3 TransformPoint(Vector3 local) const {
        return position + rotation * Vector3::Scale(scale, local);
    }
};

}  // namespace engine
