/*
 * Gives the engine a small value type for positions and directions, with its arithmetic defined
 * inline. SqrMagnitude is the base of the length work: Magnitude takes its root and serves
 * Normalized, Distance and MoveTowards, while Project, ClampMagnitude and Angle start from squared
 * lengths. Those that divide by a length test it first and have a fixed answer for a degenerate
 * vector, whereas the plain division operators pass the divisor straight through. Functions that
 * need a square root or an arc cosine are not constexpr.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/platform/assert.h"

namespace engine {

// Left-handed: +x right, +y up, +z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // Conversions with Vector2 are explicit because they gain or drop z.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero for vectors too short to have a direction.
    Vector3 Normalized() const;

    // The assert is the only check on index: the selection itself maps everything except 0 and 1
    // to z.
    constexpr float& operator[](int index) {
        ENGINE_ASSERT(index >= 0 && index < 3, "Vector3 index out of range");
        return index == 0 ? x : (index == 1 ? y : z);
    }
    constexpr float operator[](int index) const {
        ENGINE_ASSERT(index >= 0 && index < 3, "Vector3 index out of range");
        return index == 0 ? x : (index == 1 ? y : z);
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // The factor is taken by value, so `v *= v.x` scales all three components by the old x.
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    // Compares components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // In this left-handed space Cross(Right, Up) is Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the arguments sets the sign: Cross(Up, Right) has z = 0 * 0 - 1 * 1 = -1,
        // which is Back.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // A t outside [0, 1] extrapolates past a or b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Works per component, so the result can mix a and b. A NaN on either side makes the
    // comparison false and b's component is taken.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Zero when `onNormal` is too short to define a line.
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    // Removes the part of the vector along the normal. The normal need not be unit length, and one
    // too short for Project leaves the vector unchanged.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        return vector - Project(vector, planeNormal);
    }
    // The normal must be unit length, as nothing here divides by its length. For (1, -1, 0) and
    // normal (0, 1, 0) the dot product is -1, so 2 * normal is added and the result is (1, 1, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle with the sign of a clockwise turn about `axis` seen from its tip
    // looking down, so SignedAngle(Forward, Right, Up) is +90, matching yaw.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
};

inline Vector3 Vector3::Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > Mathf::kEpsilon ? *this / magnitude : Zero();
}

inline Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    // The epsilon is squared because it is compared with a squared length.
    if (sqrLength < Mathf::kEpsilon * Mathf::kEpsilon) {
        return Zero();
    }
    // Dividing by the squared length makes up for a normal that is not unit length: (3, 4, 0) onto
    // (2, 0, 0) gives 6 / 4 = 1.5, times the normal is (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

inline Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrLength = vector.SqrMagnitude();
    // Comparing squares saves the root for vectors already short enough. A zero vector also
    // returns here, so the division below has a non-zero length. maxLength must not be negative,
    // since squaring hides its sign.
    if (sqrLength <= maxLength * maxLength) {
        return vector;
    }
    return vector * (maxLength / std::sqrt(sqrLength));
}

inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // Returning the target itself avoids overshoot and rounding, so callers can test for arrival
    // with ==. The zero test matters when maxDistance is negative, where the first test fails and
    // the division would be 0 / 0.
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistance;
}

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio for parallel vectors slightly past 1, where acos returns NaN,
    // hence the clamp.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::kRad2Deg;
}

inline float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the direction of the axis counts, not its length. For opposite vectors the cross
    // product vanishes, so the sign then depends on rounding and on how Mathf::Sign treats zero.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

}  // namespace engine
