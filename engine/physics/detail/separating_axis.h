#pragma once

#include "engine/math/vector3.h"

namespace engine {

// Overlap of convex pieces by the separating axis test. Touching counts as
// overlapping.

// Boxes given by their centre, the world directions of their local axes
// (unit length, at right angles) and their half size along each.
bool BoxesOverlap(Vector3 centerA, const Vector3 (&axesA)[3], Vector3 halfA, Vector3 centerB,
                  const Vector3 (&axesB)[3], Vector3 halfB);

// Triangle in the frame of the box [-halfSize, halfSize].
bool TriangleOverlapsBox(Vector3 a, Vector3 b, Vector3 c, Vector3 halfSize);

// Two triangles in one frame, coplanar ones included; triangles less than
// `margin` apart along every axis tested count as overlapping.
bool TrianglesOverlap(Vector3 a0, Vector3 b0, Vector3 c0, Vector3 a1, Vector3 b1, Vector3 c1,
                      float margin = 0.0f);

}  // namespace engine
