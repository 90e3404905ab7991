#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/placed_shape.h"

namespace engine {

// Whether two placed shapes share a point; touching counts. Meshes are
// surfaces: a shape wholly inside a closed mesh, clear of its triangles,
// does not overlap it.
bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b);

// Whether a placed shape meets the ball of `radius` around `center`.
bool ShapeOverlapsSphere(const PlacedShape& shape, Vector3 center, float radius);

}  // namespace engine
