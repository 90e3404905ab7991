#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/platform/assert.h"

namespace engine {

// Column-major 4x4 matrix, m[col * 4 + row], laid out as OpenGL uploads it.
// Points are columns multiplied on the right: (A * B) * p applies B first.
//
// World and object transforms live in the engine's left-handed space (+z
// forward). Perspective and Orthographic follow OpenGL instead: they expect a
// right-handed view space looking down -z and map the visible volume to clip
// coordinates in [-1, 1] on all three axes. View() converts between the two by
// flipping z, so a camera's matrices chain as Perspective(...) * View(pos, rot).
struct Matrix4x4 {
    // All zero; start from Identity() to build a transform.
    float m[16] = {};

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Object-to-world transform of something at `from` facing `to`.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::Up());
    // World-to-view matrix for a camera at `position` turned by `rotation`,
    // into the right-handed view space that Perspective and Orthographic expect.
    static Matrix4x4 View(Vector3 position, Quaternion rotation);
    // OpenGL perspective projection. Degenerate parameters (a zero field of
    // view or aspect, near equal to far) log an error and give the identity;
    // callers that make one every frame from data check first, so the error
    // is not repeated a frame.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float near, float far);
    static bool IsDegeneratePerspective(float fovYDegrees, float aspect, float near, float far);
    // OpenGL orthographic projection; an empty box logs an error and gives
    // the identity.
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near,
                                  float far);
    static bool IsDegenerateOrthographic(float left, float right, float bottom, float top,
                                         float near, float far) {
        return left == right || bottom == top || near == far;
    }

    constexpr float& operator()(int row, int col) {
        ENGINE_ASSERT(row >= 0 && row < 4 && col >= 0 && col < 4, "Matrix4x4 index out of range");
        return m[col * 4 + row];
    }
    constexpr float operator()(int row, int col) const {
        ENGINE_ASSERT(row >= 0 && row < 4 && col >= 0 && col < 4, "Matrix4x4 index out of range");
        return m[col * 4 + row];
    }

    Vector4 GetColumn(int col) const;
    void SetColumn(int col, Vector4 column);
    Vector4 GetRow(int row) const;
    void SetRow(int row, Vector4 values);

    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // Full transform with the perspective divide; a point that lands on w = 0
    // (the camera plane of a projection) comes back non-finite.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform, ignoring the bottom row; for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only, for directions.
    Vector3 MultiplyVector(Vector3 vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
