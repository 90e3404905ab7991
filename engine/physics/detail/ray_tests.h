#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/detail/bvh.h"

namespace engine {

// Ray against single primitives. A ray whose origin lies strictly inside a
// solid (box, sphere, capsule) misses it; one that starts on its surface and
// heads in hits it at distance 0. Each returns false and leaves the outputs
// alone on a miss or when the hit lies beyond `maxDistance`.

// Box [-halfSize, halfSize] in the ray's frame. `normalAxis` is the axis of
// the face entered and `normalSign` its side.
bool RayAabb(const BvhRay& ray, Vector3 boxMin, Vector3 boxMax, float maxDistance, float& distance,
             int& normalAxis, float& normalSign);

// `direction` must be of unit length.
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float maxDistance,
               float& distance, Vector3& normal);

// Capsule around the segment [start, end]; `direction` must be of unit length.
bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 start, Vector3 end, float radius,
                float maxDistance, float& distance, Vector3& normal);

// Triangle (a, b, c), hit only from its front, the side from which the
// corners run clockwise. `distance` counts multiples of `direction`, which
// need not be of unit length. `normal` is Cross(b - a, c - a), not normalised.
bool RayTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c,
                 float maxDistance, float& distance, Vector3& normal);

// The segment from p to q against triangle (a, b, c), either side.
bool SegmentCrossesTriangle(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c);

}  // namespace engine
