/*
 * Casts rays against a box, a sphere, a capsule and a one-sided triangle, and checks whether a
 * segment pierces a triangle. No test keeps state: each ray test works out where the ray enters,
 * compares that with the limit and writes its outputs only for a hit. A caller can therefore pass
 * its best distance so far as the limit and keep the nearest hit, which is how RayCapsule uses
 * RaySphere for its two ends. SegmentCrossesTriangle gives a plain yes or no, on which the segment
 * to triangle distance relies.
 */
#include "engine/physics/detail/ray_tests.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/detail/closest_points.h"

namespace engine {

// Slab method: the ray is inside the box where its spans between the three pairs of face planes
// overlap, from the latest entry to the earliest exit. Starting `exit` at maxDistance makes the
// one comparison at the end reject distant hits too.
bool RayAabb(const BvhRay& ray, Vector3 boxMin, Vector3 boxMax, float maxDistance, float& distance,
             int& normalAxis, float& normalSign) {
    float enter = -std::numeric_limits<float>::max();
    float exit = maxDistance;
    int enterAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float t1 = (boxMin[axis] - ray.origin[axis]) * ray.invDirection[axis];
        const float t2 = (boxMax[axis] - ray.origin[axis]) * ray.invDirection[axis];
        const float near = std::min(t1, t2);
        const float far = std::max(t1, t2);
        // The strict comparison keeps the lower axis when the ray enters two slabs at once, as on
        // an edge.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
    }
    // A negative entry means the box is behind the ray or holds its origin.
    if (enter < 0.0f || enter > exit) {
        return false;
    }
    distance = enter;
    normalAxis = enterAxis;
    normalSign = ray.invDirection[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// With radius 5 and m = (0, 3, -10) along +z, `along` is -10, the perpendicular offset 3 and the
// root sqrt(25 - 9) = 4, so t = 6 and the normal is (0, 0.6, -0.8).
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float maxDistance,
               float& distance, Vector3& normal) {
    const Vector3 m = origin - center;
    const float sqrRadius = radius * radius;
    const float sqrDistance = m.SqrMagnitude();
    const float along = Vector3::Dot(m, direction);
    if (sqrDistance < sqrRadius || (along > 0.0f && sqrDistance > sqrRadius)) {
        return false;
    }
    // Working from the offset perpendicular to the ray keeps the root accurate
    // far from the sphere, where b*b - c would cancel.
    const Vector3 perpendicular = m - direction * along;
    const float discriminant = sqrRadius - perpendicular.SqrMagnitude();
    if (discriminant < 0.0f) {
        return false;
    }
    const float root = std::sqrt(discriminant);
    const float t = -along - root;
    if (t > maxDistance) {
        return false;
    }
    // From the perpendicular offset too: m + direction * t would lose the
    // digits of a far origin.
    distance = std::max(0.0f, t);
    // For a start on the surface heading in, rounding can leave t at or just below zero; the
    // origin's own offset then serves as the normal.
    normal = (t > 0.0f ? perpendicular - direction * root : m).Normalized();
    return true;
}

bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 start, Vector3 end, float radius,
                float maxDistance, float& distance, Vector3& normal) {
    if (SqrDistancePointSegment(origin, start, end) < radius * radius) {
        return false;
    }
    bool hit = false;
    float best = maxDistance;
    const Vector3 axis = end - start;
    const float length = axis.Magnitude();
    if (length > 0.0f) {
        const Vector3 unitAxis = axis / length;
        const Vector3 m = origin - start;
        const Vector3 mPerpendicular = m - unitAxis * Vector3::Dot(m, unitAxis);
        const Vector3 dPerpendicular = direction - unitAxis * Vector3::Dot(direction, unitAxis);
        const float a = dPerpendicular.SqrMagnitude();
        // `a` is the squared sine of the angle between ray and axis. Nearly parallel rays skip the
        // side, as the divisions by `a` would blow up, and are left to the end spheres.
        if (a > 1e-12f) {
            const float closest = -Vector3::Dot(mPerpendicular, dPerpendicular) / a;
            const Vector3 offset = mPerpendicular + dPerpendicular * closest;
            const float discriminant = radius * radius - offset.SqrMagnitude();
            if (discriminant >= 0.0f) {
                const float t = closest - std::sqrt(discriminant / a);
                const Vector3 point = m + direction * t;
                const float height = Vector3::Dot(point, unitAxis);
                // The side was solved as an endless cylinder, so a hit counts only between the two
                // ends.
                if (t >= 0.0f && t <= best && height >= 0.0f && height <= length) {
                    hit = true;
                    best = t;
                    distance = t;
                    normal = (point - unitAxis * height).Normalized();
                }
            }
        }
    }
    // The flat ends of the cylinder lie inside the end spheres, so a ray that
    // misses the side enters through one of them first.
    float capDistance = 0.0f;
    Vector3 capNormal;
    for (const Vector3 cap : {start, end}) {
        // Passing `best` as the limit means an end sphere replaces the side hit only when it is no
        // farther away.
        if (RaySphere(origin, direction, cap, radius, best, capDistance, capNormal)) {
            hit = true;
            best = capDistance;
            distance = capDistance;
            normal = capNormal;
        }
    }
    return hit;
}

bool RayTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c,
                 float maxDistance, float& distance, Vector3& normal) {
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = Vector3::Cross(direction, e2);
    // det = -Dot(direction, Cross(e1, e2)): positive exactly when the ray
    // meets the front.
    const float det = Vector3::Dot(e1, p);
    // Written as a negation so that a NaN is rejected along with back faces, parallel rays and
    // triangles without area.
    if (!(det > 0.0f)) {
        return false;
    }
    const Vector3 s = origin - a;
    const float u = Vector3::Dot(s, p);
    // u and v are still scaled by det here, which puts off the division until the ray is known to
    // pass inside the triangle.
    if (u < 0.0f || u > det) {
        return false;
    }
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, q);
    if (v < 0.0f || u + v > det) {
        return false;
    }
    const float t = Vector3::Dot(e2, q) / det;
    if (t < 0.0f || t > maxDistance) {
        return false;
    }
    distance = t;
    normal = Vector3::Cross(e1, e2);
    return true;
}

bool SegmentCrossesTriangle(Vector3 p, Vector3 q, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 direction = q - p;
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 h = Vector3::Cross(direction, e2);
    const float det = Vector3::Dot(e1, h);
    // A segment parallel to the plane, even one lying in it, reports no crossing;
    // SqrDistanceSegmentTriangle finds such contacts through its end and edge distances.
    if (det == 0.0f) {
        return false;
    }
    // Dividing by the signed det makes u, v and t come out alike for both sides of the triangle.
    const float inverse = 1.0f / det;
    const Vector3 s = p - a;
    const float u = Vector3::Dot(s, h) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return false;
    }
    const Vector3 k = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, k) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return false;
    }
    const float t = Vector3::Dot(e2, k) * inverse;
    return t >= 0.0f && t <= 1.0f;
}

}  // namespace engine
