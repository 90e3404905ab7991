/*
 * Supplies the four-component counterpart of Vector3, with w treated as an ordinary fourth number
 * throughout. Lengths, dot products, interpolation and equality all include it, and no operation
 * divides by it implicitly. The compound assignments are built on the binary operators, so a
 * change to one of those changes both forms.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/platform/assert.h"

namespace engine {

// Homogeneous points and shader parameters.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // By the usual homogeneous convention, w is 1 for a point, which a matrix can translate, and 0
    // for a direction, which it cannot.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Drops w without dividing by it.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const {
        // The length includes w, so (3, 4, 0, 1) is divided by the root of 26 and not by 5; its
        // xyz part does not come out as a unit vector.
        const float magnitude = Magnitude();
        return magnitude > Mathf::kEpsilon ? *this / magnitude : Zero();
    }

    constexpr float& operator[](int index) {
        ENGINE_ASSERT(index >= 0 && index < 4, "Vector4 index out of range");
        // Any index other than 0, 1 or 2 selects w, so the range is enforced by the assert alone.
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const {
        ENGINE_ASSERT(index >= 0 && index < 4, "Vector4 index out of range");
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    // The right-hand side is computed in full before it is assigned, and the operand is a copy, so
    // `v += v` doubles v.
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(Vector4 v, float s) {
        return {v.x * s, v.y * s, v.z * s, v.w * s};
    }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    friend constexpr Vector4 operator/(Vector4 v, float s) {
        return {v.x / s, v.y / s, v.z / s, v.w / s};
    }
    constexpr bool operator==(const Vector4&) const = default;

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        // Two points with w = 1 keep it, since 1 + (1 - 1) * t is 1 for a finite t.
        return a + (b - a) * t;
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

}  // namespace engine
