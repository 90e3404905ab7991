#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// Axis-aligned box. Note the second member is the half size:
// Bounds{center, extents}; use FromCenterSize when you hold the full size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) {
        return {center, size * 0.5f};
    }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }

    // Grows the box just enough to hold `point` (or `other`).
    constexpr void Encapsulate(Vector3 point) {
        *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        *this = FromMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }

    // The box is closed: points on its faces are inside.
    constexpr bool Contains(Vector3 point) const {
        const Vector3 low = min();
        const Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
               point.z >= low.z && point.z <= high.z;
    }
    // Boxes that share only a face still intersect.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 low = min();
        const Vector3 high = max();
        const Vector3 otherLow = other.min();
        const Vector3 otherHigh = other.max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
               high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
    }

    // True when the ray meets the box ahead of (or at) its origin; `distance`
    // is then how far along the ray it enters, 0 for a ray starting inside.
    // On a miss `distance` is left unchanged.
    bool IntersectRay(const Ray& ray, float& distance) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
