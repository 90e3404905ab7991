/*
 * Provides a two-component float vector for plain arithmetic, lengths, angles and stepping towards
 * a target. Simple operations are constexpr in the struct, while the longer ones that need square
 * roots or trigonometry follow it as inline functions. Normalized, Angle and MoveTowards guard
 * their own divisions against zero lengths; the division operators do not.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }

    // Enough for comparing lengths, as it saves the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero for vectors too short to have a direction.
    Vector2 Normalized() const;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    // Compares exactly, so results that differ by rounding are unequal, and a NaN component never
    // matches.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // Values of `t` outside [0, 1] extrapolate: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
        return a + (b - a) * t;
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per axis, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
};

inline Vector2 Vector2::Normalized() const {
    const float magnitude = Magnitude();
    // A NaN magnitude fails this comparison too and gives zero.
    return magnitude > Mathf::kEpsilon ? *this / magnitude : Zero();
}

inline float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio of parallel vectors just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::kRad2Deg;
}

inline float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The z part of the 3D cross product; from (1, 0) to (0, 1) it is 1, giving +90.
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}

inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // Returns the exact target, so callers may test arrival with ==. The zero check matters for a
    // negative `maxDistance`, which would otherwise reach 0 / 0.
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    // From (0, 0) towards (3, 4) with a step of 1, the distance is 5 and the result (0.6, 0.8).
    return current + toTarget / distance * maxDistance;
}

}  // namespace engine
