#pragma once

#include "engine/math/vector3.h"

namespace engine {

// Exact squared distances between primitives, for overlap tests. Touching
// primitives are at distance 0.

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end);
float SqrDistancePointSegment(Vector3 point, Vector3 start, Vector3 end);
float SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);

// The triangle must have a non-zero area.
Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
float SqrDistanceSegmentTriangle(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c);

// Box [-halfSize, halfSize], with the point or segment in the box's frame.
float SqrDistancePointBox(Vector3 point, Vector3 halfSize);
float SqrDistanceSegmentBox(Vector3 p, Vector3 q, Vector3 halfSize);

}  // namespace engine
