/*
 * Builds rotation, translation, scale, view and projection matrices, and multiplies, inverts and
 * transposes them. The factories start from the identity or the zero matrix and write single
 * elements, so translation always sits in m[12] to m[14]. TRS and View are built on Rotate, and
 * LookAt on TRS. Bad input is answered with a plain value instead of an exception: the projections
 * log and return the identity, and Inverse returns the zero matrix.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/platform/log.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 result;
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 result = Identity();
    result.m[12] = offset.x;
    result.m[13] = offset.y;
    result.m[14] = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The formulas below give a pure rotation only for a unit quaternion; any other length would
    // mix scale into the result.
    const Quaternion q = rotation.Normalized();
    Matrix4x4 result = Identity();
    // A yaw of 90 degrees has q = (0, 0.707, 0, 0.707), which gives m[0] = 0, m[2] = -1, m[8] = 1
    // and m[10] = 0, so +z lands on +x.
    result.m[0] = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    result.m[1] = 2.0f * (q.x * q.y + q.w * q.z);
    result.m[2] = 2.0f * (q.x * q.z - q.w * q.y);
    result.m[4] = 2.0f * (q.x * q.y - q.w * q.z);
    result.m[5] = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    result.m[6] = 2.0f * (q.y * q.z + q.w * q.x);
    result.m[8] = 2.0f * (q.x * q.z + q.w * q.y);
    result.m[9] = 2.0f * (q.y * q.z - q.w * q.x);
    result.m[10] = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result = Identity();
    result.m[0] = scale.x;
    result.m[5] = scale.y;
    result.m[10] = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns equals Rotate * Scale without a full product: the scale acts along
        // the object's own axes before they are turned. Column 3 is left out, so the position is
        // not scaled.
        result.m[0 * 4 + row] *= scale.x;
        result.m[1 * 4 + row] *= scale.y;
        result.m[2 * 4 + row] *= scale.z;
    }
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When `from` equals `to` the direction is zero, LookRotation gives the identity, and the
    // result is a plain translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation) {
    // Undoing "rotate, then translate" takes the inverses in reverse order, so the world is first
    // shifted to put the camera at the origin and then turned back.
    Matrix4x4 result = Rotate(Quaternion::Inverse(rotation)) * Translate(-position);
    for (int col = 0; col < 4; ++col) {
        // Negates row 2, the output z, including its translation part. A point 5 units ahead of
        // the camera thus ends at z = -5, where the projections look for it.
        result.m[col * 4 + 2] = -result.m[col * 4 + 2];
    }
    return result;
}

bool Matrix4x4::IsDegeneratePerspective(float fovYDegrees, float aspect, float near, float far) {
    const float tanHalf = std::tan(fovYDegrees * Mathf::kDeg2Rad * 0.5f);
    // An infinite or NaN field of view makes tan return NaN, which isfinite rejects.
    return !(tanHalf != 0.0f && std::isfinite(tanHalf) && aspect != 0.0f && near != far);
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    if (IsDegeneratePerspective(fovYDegrees, aspect, near, far)) {
        Log::Error("Matrix4x4::Perspective: degenerate projection (fov " +
                   std::to_string(fovYDegrees) + ", aspect " + std::to_string(aspect) + ", near " +
                   std::to_string(near) + ", far " + std::to_string(far) + ")");
        return Identity();
    }
    const float tanHalf = std::tan(fovYDegrees * Mathf::kDeg2Rad * 0.5f);
    const float focal = 1.0f / tanHalf;
    // Starts from zero, not the identity, because m[15] must be 0 for w to depend on depth alone.
    Matrix4x4 result;
    result.m[0] = focal / aspect;
    result.m[5] = focal;
    // With near 1 and far 3, m[10] is -2 and m[14] is -3. A point at z = -1 gives (2 - 3) / 1 =
    // -1, and one at z = -3 gives (6 - 3) / 3 = 1.
    result.m[10] = (far + near) / (near - far);
    // Puts -z into w, so the later divide shrinks things with distance.
    result.m[11] = -1.0f;
    result.m[14] = 2.0f * far * near / (near - far);
    return result;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float near,
                                  float far) {
    if (IsDegenerateOrthographic(left, right, bottom, top, near, far)) {
        Log::Error("Matrix4x4::Orthographic: empty view box");
        return Identity();
    }
    // The identity keeps m[15] at 1, so w stays 1 and the perspective divide changes nothing.
    Matrix4x4 result = Identity();
    // With left 0 and right 800, m[0] is 0.0025 and m[12] is -1, so x = 0 maps to -1 and x = 800
    // to 1.
    result.m[0] = 2.0f / (right - left);
    result.m[5] = 2.0f / (top - bottom);
    result.m[10] = -2.0f / (far - near);
    result.m[12] = -(right + left) / (right - left);
    result.m[13] = -(top + bottom) / (top - bottom);
    result.m[14] = -(far + near) / (far - near);
    return result;
}

Vector4 Matrix4x4::GetColumn(int col) const {
    ENGINE_ASSERT(col >= 0 && col < 4, "Matrix4x4 column out of range");
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
}

void Matrix4x4::SetColumn(int col, Vector4 column) {
    ENGINE_ASSERT(col >= 0 && col < 4, "Matrix4x4 column out of range");
    for (int row = 0; row < 4; ++row) {
        m[col * 4 + row] = column[row];
    }
}

Vector4 Matrix4x4::GetRow(int row) const {
    ENGINE_ASSERT(row >= 0 && row < 4, "Matrix4x4 row out of range");
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetRow(int row, Vector4 values) {
    ENGINE_ASSERT(row >= 0 && row < 4, "Matrix4x4 row out of range");
    for (int col = 0; col < 4; ++col) {
        m[col * 4 + row] = values[col];
    }
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion through 2x2 sub-determinants of the top and bottom
    // row pairs.
    const float a00 = (*this)(0, 0), a01 = (*this)(0, 1), a02 = (*this)(0, 2), a03 = (*this)(0, 3);
    const float a10 = (*this)(1, 0), a11 = (*this)(1, 1), a12 = (*this)(1, 2), a13 = (*this)(1, 3);
    const float a20 = (*this)(2, 0), a21 = (*this)(2, 1), a22 = (*this)(2, 2), a23 = (*this)(2, 3);
    const float a30 = (*this)(3, 0), a31 = (*this)(3, 1), a32 = (*this)(3, 2), a33 = (*this)(3, 3);

    // The s terms come from rows 0 and 1, the c terms from rows 2 and 3. Terms whose numbers add
    // up to 5 use complementary columns: s0 takes columns 0 and 1, c5 columns 2 and 3.
    const float s0 = a00 * a11 - a10 * a01;
    const float s1 = a00 * a12 - a10 * a02;
    const float s2 = a00 * a13 - a10 * a03;
    const float s3 = a01 * a12 - a11 * a02;
    const float s4 = a01 * a13 - a11 * a03;
    const float s5 = a02 * a13 - a12 * a03;
    const float c5 = a22 * a33 - a32 * a23;
    const float c4 = a21 * a33 - a31 * a23;
    const float c3 = a21 * a32 - a31 * a22;
    const float c2 = a20 * a33 - a30 * a23;
    const float c1 = a20 * a32 - a30 * a22;
    const float c0 = a20 * a31 - a30 * a21;

    const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    Matrix4x4 result;
    // Only an exact zero counts as singular. A uniform scale of 0.001 has a determinant near 1e-9
    // and must still invert, so a coarse epsilon here would break small objects.
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        return result;
    }
    const float inv = 1.0f / determinant;
    // Each element is the cofactor of the mirrored position, so the transpose is already built in.
    // Columns 0 and 1 use the c terms, columns 2 and 3 the s terms.
    result(0, 0) = (a11 * c5 - a12 * c4 + a13 * c3) * inv;
    result(0, 1) = (-a01 * c5 + a02 * c4 - a03 * c3) * inv;
    result(0, 2) = (a31 * s5 - a32 * s4 + a33 * s3) * inv;
    result(0, 3) = (-a21 * s5 + a22 * s4 - a23 * s3) * inv;
    result(1, 0) = (-a10 * c5 + a12 * c2 - a13 * c1) * inv;
    result(1, 1) = (a00 * c5 - a02 * c2 + a03 * c1) * inv;
    result(1, 2) = (-a30 * s5 + a32 * s2 - a33 * s1) * inv;
    result(1, 3) = (a20 * s5 - a22 * s2 + a23 * s1) * inv;
    result(2, 0) = (a10 * c4 - a11 * c2 + a13 * c0) * inv;
    result(2, 1) = (-a00 * c4 + a01 * c2 - a03 * c0) * inv;
    result(2, 2) = (a30 * s4 - a31 * s2 + a33 * s0) * inv;
    result(2, 3) = (-a20 * s4 + a21 * s2 - a23 * s0) * inv;
    result(3, 0) = (-a10 * c3 + a11 * c1 - a12 * c0) * inv;
    result(3, 1) = (a00 * c3 - a01 * c1 + a02 * c0) * inv;
    result(3, 2) = (-a30 * s3 + a31 * s1 - a32 * s0) * inv;
    result(3, 3) = (a20 * s3 - a21 * s1 + a22 * s0) * inv;
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            result(row, col) = (*this)(col, row);
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4(point, 1.0f);
    // TRS matrices keep w at 1, so there this equals MultiplyPoint3x4 at a higher cost.
    return Vector3(result.x, result.y, result.z) / result.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    // Leaving out m[12] to m[14] is the same as multiplying with w = 0. The result keeps any scale
    // and is not normalised.
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z,
            m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Column `col` of the result is `a` applied to column `col` of `b`, which is why
                // `b` acts first on a point.
                sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            }
            result.m[col * 4 + row] = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

}  // namespace engine
