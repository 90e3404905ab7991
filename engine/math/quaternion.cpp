/*
 * Creates, converts and interpolates rotations. Most functions normalise their inputs first, and
 * Normalized turns a near-zero quaternion into the identity, so degenerate input means "no
 * rotation" instead of NaN. Euler multiplies three AngleAxis turns and EulerAngles takes that
 * product apart again. LookRotation goes through FromBasis, or FromToRotation when `up` gives no
 * usable direction, while Slerp and RotateTowards both end in SlerpUnclamped.
 */
#include "engine/math/quaternion.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Dot products of unit quaternions above this are treated as the same
// rotation; float noise keeps identical rotations from reaching exactly 1.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// Wraps degrees into [0, 360) without ever returning 360 through rounding.
float WrapDegrees(float degrees) {
    // A tiny negative angle such as -1e-6 wraps to just under 360, which a float can only hold as
    // 360 itself.
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Expects perpendicular unit vectors with right = up x forward. Each branch divides by a component
// known to be large, which avoids dividing by something near zero.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Columns of the rotation matrix are the images of +x, +y and +z.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        // The trace is 4w^2 - 1, so s is 4w, and a positive trace keeps it above 2. The identity
        // has trace 3, giving s = 4 and w = 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x. A half turn about x has the diagonal (1, -1, -1), giving s = 4, x = 1 and
        // w = 0, where the first branch would divide by zero.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // EulerAngles relies on exactly this product order, so the two must change together.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) *
           AngleAxis(z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // The rotation matrix of yaw * pitch * roll has m12 = -sin(pitch),
    // m10 / m11 carrying roll and m02 / m22 carrying yaw, each scaled by
    // cos(pitch).
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    // This is never negative, so the pitch comes out within -90 to 90 before wrapping. A pitch of
    // 100 is reported as 80 with yaw and roll each turned by 180.
    const float cosPitch = std::hypot(m10, m11);
    const float pitch = std::atan2(-m12, cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Near the poles both atan2 pairs shrink to rounding noise and would give random angles.
    if (cosPitch > 1e-4f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis;
        // put all of it in yaw.
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * Mathf::kRad2Deg), WrapDegrees(yaw * Mathf::kRad2Deg),
            WrapDegrees(roll * Mathf::kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    // A quaternion acts twice on a vector, so it stores half the angle: 90 degrees about +y gives
    // (0, 0.707, 0, 0.707).
    const float half = degrees * Mathf::kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    const Vector3 right = Vector3::Cross(up, f).Normalized();
    if (right == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), f);
    }
    // `up` is rebuilt from the two unit vectors, since the one passed in need not be perpendicular
    // to `f`.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    const float cosine = Vector3::Dot(a, b);
    // Close to a half turn, the cross product and 1 + cosine used below both vanish, leaving no
    // axis to normalise.
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles to `a` will do.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // (sin, 1 + cos) of the full angle is proportional to (sin, cos) of the half angle, so
    // normalising replaces the trigonometry. At 90 degrees, 1 and 1 become 0.707 and 0.707.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = std::fabs(Dot(a.Normalized(), b.Normalized()));
    // Turns below about 0.16 degrees count as none, and acos never sees a value above 1.
    if (dot > kSameRotationDot) {
        return 0.0f;
    }
    return 2.0f * std::acos(dot) * Mathf::kRad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength < Mathf::kEpsilon * Mathf::kEpsilon) {
        return Identity();
    }
    // Dividing by the squared length gives a true inverse for any length; for a unit quaternion
    // this is just the conjugate.
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::kEpsilon) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    const Quaternion from = a.Normalized();
    Quaternion to = b.Normalized();
    float cosine = Dot(from, to);
    if (cosine < 0.0f) {
        // Negating all four parts keeps the rotation but takes the shorter arc.
        to = {-to.x, -to.y, -to.z, -to.w};
        cosine = -cosine;
    }
    float fromWeight = 1.0f - t;
    float toWeight = t;
    // For nearly equal rotations sine approaches 0, so the linear weights stay in place. At 90
    // degrees apart and t = 0.5, both weights are 0.383 / 0.707 = 0.541.
    if (cosine < kSameRotationDot) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        fromWeight = std::sin((1.0f - t) * angle) / sine;
        toWeight = std::sin(t * angle) / sine;
    }
    return Quaternion{from.x * fromWeight + to.x * toWeight, from.y * fromWeight + to.y * toWeight,
                      from.z * fromWeight + to.z * toWeight, from.w * fromWeight + to.w * toWeight}
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    const float s = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * s, a.y + (sign * b.y - a.y) * s,
                      a.z + (sign * b.z - a.z) * s, a.w + (sign * b.w - a.w) * s}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Also guards the division below, and returns `to` itself so that repeated steps arrive
    // exactly.
    if (angle == 0.0f || maxDegrees >= angle) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
