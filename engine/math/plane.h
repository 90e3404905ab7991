#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0; the normal side is the
// positive one. The default plane is the floor, y = 0, facing up.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point)
        : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const {
        return point - normal * GetDistanceToPoint(point);
    }

    // True when the ray meets the plane ahead of its origin; `enter` is then
    // the distance along the ray. A ray parallel to the plane sets `enter` to
    // 0; one pointing away sets it to the negative distance behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float facing = Vector3::Dot(ray.direction, normal);
        if (std::fabs(facing) < Mathf::kEpsilon) {
            enter = 0.0f;
            return false;
        }
        enter = -GetDistanceToPoint(ray.origin) / facing;
        return enter > 0.0f;
    }
};

}  // namespace engine
