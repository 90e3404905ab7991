#pragma once

#include <cmath>

#include "engine/math/vector3.h"

namespace engine {

// Unit quaternion rotations in the left-handed space: a positive angle about
// an axis turns clockwise when seen from the axis tip looking back at the
// origin, so a yaw of 90 degrees turns +z into +x. Euler angles are degrees
// applied about z, then x, then y: Euler(x, y, z) == yaw(y) * pitch(x) * roll(z).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Degrees about x, y and z, each in [0, 360), such that Euler() of the
    // result is this rotation. At a pitch of +-90 the roll is reported as 0.
    Vector3 EulerAngles() const;

    // Identity for an axis too short to have a direction.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns +z onto `forward` keeping +y as close to `up` as possible.
    // A zero `forward` gives the identity; an `up` parallel to `forward` gives
    // the shortest turn from +z onto `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest rotation taking the direction of `from` onto that of `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees of the smallest turn between two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    // The identity for a quaternion too short to normalise.
    Quaternion Normalized() const;

    // Spherical interpolation the short way round; `t` is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation the short way round; cheaper than Slerp,
    // with uneven speed. `t` is clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns `from` towards `to` by at most `maxDegrees`, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // `a * b` applies `b` first, then `a`.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates `v`; `q` must be of unit length, as every factory here returns.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(axis, v);
        return v + q.w * t + Vector3::Cross(axis, t);
    }
    // Exact component comparison; q and -q are the same rotation but differ here.
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
