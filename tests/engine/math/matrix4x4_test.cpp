/*
 * Checks Matrix4x4 from element layout up to complete camera matrices. Transforms are compared
 * with the same work done by quaternions and vectors, inverses by multiplying back to the
 * identity, and projections by where known points land. Vectors are columns, so in a product the
 * rightmost matrix acts first. Scene space looks along +z but view space along -z, and the view
 * matrix makes that change.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/platform/log_capture.h"
#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

testing::AssertionResult IsIdentity(const Matrix4x4& a, float tolerance = 1e-4f) {
    const Matrix4x4 identity = Matrix4x4::Identity();
    for (int i = 0; i < 16; ++i) {
        // `i` runs down the columns: element 12 is row 0, column 3.
        if (std::fabs(a.m[i] - identity.m[i]) > tolerance) {
            return testing::AssertionFailure() << "element " << i << " is " << a.m[i];
        }
    }
    return testing::AssertionSuccess();
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Shared by the transform and inverse tests. No scale is zero, since such a pose would have no
// inverse. The last one mirrors x and so has a negative determinant.
constexpr Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {2, 3, 4}},
    {{-50, 0.5f, 12}, {0, 270, 0}, {0.25f, 1, 0.25f}},
    {{3, -7, 100}, {89, 45, -120}, {-1, 2, 0.5f}},
};

TEST(Matrix4x4, ElementAccessIsRowThenColumnOverColumnMajorStorage) {
    Matrix4x4 a = Matrix4x4::Translate({7, 8, 9});
    EXPECT_EQ(a(0, 3), 7.0f);
    EXPECT_EQ(a.m[12], 7.0f);
    EXPECT_EQ(a.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(a.GetRow(1), Vector4(0, 1, 0, 8));
    // Row 2, column 1 is stored at 1 * 4 + 2 = 6. Writing through the call operator must reach the
    // storage, so it has to return a reference.
    a(2, 1) = 5.0f;
    EXPECT_EQ(a.m[1 * 4 + 2], 5.0f);
    a.SetColumn(0, {1, 2, 3, 4});
    EXPECT_EQ(a.Transpose().GetRow(0), Vector4(1, 2, 3, 4));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 p{0.5f, -2, 3};
    for (const Pose& pose : kPoses) {
        const Quaternion rotation = Quaternion::Euler(pose.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(pose.position, rotation, pose.scale);
        const Vector3 expected = rotation * Vector3::Scale(pose.scale, p) + pose.position;
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected));
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected));
        // MultiplyVector leaves out the translation, because a direction has no position.
        EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(pose.scale, p)));
        EXPECT_TRUE(Near((Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(rotation) *
                          Matrix4x4::Scale(pose.scale))
                             .MultiplyPoint3x4(p),
                         expected));
    }
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    for (const Pose& pose : kPoses) {
        const Matrix4x4 trs =
            Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
        EXPECT_TRUE(IsIdentity(trs.Inverse() * trs));
        EXPECT_TRUE(IsIdentity(trs * trs.Inverse()));
    }
    // The bottom row of a projection is not (0, 0, 0, 1), so this needs a general 4x4 inverse; a
    // shortcut for affine matrices would pass the poses above and fail here.
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    EXPECT_TRUE(IsIdentity(projection.Inverse() * projection));
}

TEST(Matrix4x4, SingularMatrixHasTheZeroInverse) {
    // Flattening y makes the determinant 0. Dividing by it would fill the inverse with infinities
    // or NaN.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4, PerspectiveMapsTheViewVolumeIntoClipRange) {
    const float near = 0.3f;
    const float far = 100.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, near, far);
    // View space looks down -z.
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, -near}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, -far}).z, 1.0f, 1e-4f);
    const Vector3 inside = projection.MultiplyPoint({1, -1, -10});
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GT(inside[axis], -1.0f);
        EXPECT_LT(inside[axis], 1.0f);
    }
    // A point on the top edge of a 60 degree view lands on the top of clip space.
    const float top = 10.0f * std::tan(30.0f * Mathf::kDeg2Rad);
    EXPECT_NEAR(projection.MultiplyPoint({0, top, -10}).y, 1.0f, 1e-5f);
    // The raw product keeps w, which the divide in MultiplyPoint would hide. Its negative sign is
    // what tells points behind the camera apart.
    EXPECT_LT((projection * Vector4(0, 0, 5, 1)).w, 0.0f) << "behind the camera";
}

TEST(Matrix4x4, CameraLookingDownSeesTheFloorInFront) {
    const Quaternion down = Quaternion::Euler(90, 0, 0);
    const Matrix4x4 view = Matrix4x4::View({0, 10, 0}, down);
    EXPECT_TRUE(Near(view.MultiplyPoint({0, 10, 0}), Vector3::Zero()));
    // The origin lies 10 units in front of the camera, which is -10 in view space.
    EXPECT_TRUE(Near(view.MultiplyPoint({0, 0, 0}), {0, 0, -10}));
    // The camera's up is +z in the world once it is pitched down, and its
    // right is still +x.
    EXPECT_TRUE(Near(view.MultiplyPoint({2, 0, 3}), {2, 3, -10}));

    // The view acts first and so stands on the right. The point is one unit to the camera's right
    // and one towards its up, so x and y must both come out positive.
    const Matrix4x4 camera = Matrix4x4::Perspective(60, 1, 0.3f, 100) * view;
    const Vector3 clip = camera.MultiplyPoint({1, 0, 1});
    EXPECT_GT(clip.x, 0.0f);
    EXPECT_GT(clip.y, 0.0f);
    EXPECT_GT(clip.z, -1.0f);
    EXPECT_LT(clip.z, 1.0f);
}

TEST(Matrix4x4, OrthographicMapsTheBoxCornersToClipCorners) {
    // Near 1 and far 11 are distances in front of the camera, so the matching points have z = -1
    // and -11, and the middle lies at -6.
    const Matrix4x4 ortho = Matrix4x4::Orthographic(-4, 4, -2, 2, 1, 11);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -2, -1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 2, -11}), {1, 1, 1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, -6}), {0, 0, 0}));
}

TEST(Matrix4x4, DegenerateProjectionsLogAndGiveTheIdentity) {
    LogCapture log;
    EXPECT_EQ(Matrix4x4::Perspective(0, 1, 0.3f, 100), Matrix4x4::Identity());
    EXPECT_EQ(Matrix4x4::Perspective(60, 0, 0.3f, 100), Matrix4x4::Identity());
    EXPECT_EQ(Matrix4x4::Perspective(60, 1, 5, 5), Matrix4x4::Identity());
    EXPECT_EQ(Matrix4x4::Orthographic(1, 1, 0, 1, 0, 1), Matrix4x4::Identity());
    // One error for each call above: zero field of view, zero aspect, equal near and far, equal
    // left and right.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    // Maps from the object to the world, the opposite direction to View: the object's origin lands
    // on its position, and its forward axis turns to the target along +x.
    const Matrix4x4 look = Matrix4x4::LookAt({1, 0, 1}, {4, 0, 1});
    EXPECT_TRUE(Near(look.MultiplyPoint3x4(Vector3::Zero()), {1, 0, 1}));
    EXPECT_TRUE(Near(look.MultiplyVector(Vector3::Forward()), Vector3::Right()));
}

}  // namespace
}  // namespace engine
