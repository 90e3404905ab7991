#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/placed_shape.h"

namespace engine {

// Whether two placed shapes share a point, or come within `margin` of each
// other; touching counts. A box grown by the margin keeps its corners, so
// near a corner a box reaches up to the margin times the square root of 3.
// Meshes are surfaces: a shape wholly inside a closed mesh, clear of its
// triangles, does not overlap it.
bool ShapesOverlap(const PlacedShape& first, const PlacedShape& second, float margin = 0.0f);

// Whether a placed shape meets the ball of `radius` around `center`.
bool ShapeOverlapsSphere(const PlacedShape& shape, Vector3 center, float radius);

}  // namespace engine
