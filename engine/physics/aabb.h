#pragma once

#include <limits>

#include "engine/math/vector3.h"

namespace engine {

// Axis-aligned box kept as its corners, the form the hierarchy and the slab
// tests want; an empty box holds no point and grows from nothing.
struct Aabb {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};

    static constexpr Aabb Around(Vector3 center, Vector3 halfSize) {
        return {center - halfSize, center + halfSize};
    }

    constexpr bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    constexpr Vector3 Center() const { return (min + max) * 0.5f; }
    constexpr Vector3 HalfSize() const { return (max - min) * 0.5f; }

    constexpr void Grow(Vector3 point) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    constexpr void Grow(const Aabb& other) {
        min = Vector3::Min(min, other.min);
        max = Vector3::Max(max, other.max);
    }
    constexpr void Inflate(float amount) {
        min -= Vector3{amount, amount, amount};
        max += Vector3{amount, amount, amount};
    }

    // Half the surface area: the ratio of two of them is what the surface
    // area heuristic needs.
    constexpr float HalfArea() const {
        if (IsEmpty()) {
            return 0.0f;
        }
        const Vector3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }

    // Closed boxes: sharing a face counts.
    constexpr bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
               max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
    }

    constexpr bool operator==(const Aabb&) const = default;
};

}  // namespace engine
