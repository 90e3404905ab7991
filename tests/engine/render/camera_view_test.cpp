/*
 * Checks the conversions between screen pixels, viewport fractions, world points and rays for a
 * camera 10 units above the floor. The round trip goes from pixel to ray to floor point and back,
 * in perspective and in orthographic view. The other tests pin down direction, scale and depth
 * with points worked out by hand. Most look straight down; two tilt and turn the camera, so that a
 * mix-up of axes cannot hide behind the simple view.
 */
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

CameraView TopDownCamera(bool orthographic) {
    CameraView view;
    view.position = {1.0f, 10.0f, -2.0f};
    view.rotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    view.orthographic = orthographic;
    view.fieldOfView = 60.0f;
    view.orthographicSize = 6.0f;
    view.pixelWidth = 720;
    view.pixelHeight = 1280;
    return view;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Where the ray through a pixel meets the floor, the floor point must map
// back to that pixel: the two conversions are each other's inverse.
class CameraRoundTrip : public testing::TestWithParam<bool> {};

TEST_P(CameraRoundTrip, ScreenPointToRayHitsTheFloorPointThatMapsBackToThePixel) {
    const CameraView view = TopDownCamera(GetParam());
    for (const Vector2 pixel : {Vector2{360.0f, 640.0f}, Vector2{0.0f, 0.0f},
                                Vector2{700.0f, 100.0f}, Vector2{50.0f, 1200.0f}}) {
        const Ray ray = view.ScreenPointToRay(pixel);
        // A ray that did not point down would make t negative or infinite, and the floor point
        // meaningless.
        ASSERT_LT(ray.direction.y, 0.0f);
        // Solves origin.y + t * direction.y = 0, the height of the floor.
        const float t = -ray.origin.y / ray.direction.y;
        const Vector3 floor = ray.GetPoint(t);
        EXPECT_NEAR(floor.y, 0.0f, 1e-4f);
        const Vector3 back = view.WorldToScreenPoint(floor);
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
        // The camera is 10 above the floor, so the depth is 10 for each pixel, although the
        // slanted rays of the perspective view travel farther.
        EXPECT_NEAR(back.z, 10.0f, 1e-3f) << "depth is the distance along the view axis";
    }
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraRoundTrip, testing::Bool());

TEST(CameraView, ScreenCentreLooksStraightAhead) {
    const CameraView view = TopDownCamera(false);
    const Ray ray = view.ScreenPointToRay({360.0f, 640.0f});
    ExpectNear(ray.direction, {0.0f, -1.0f, 0.0f}, 1e-5f);
    // The ray starts on the near clip plane rather than at the camera, hence the height of 10 -
    // nearClipPlane.
    ExpectNear(ray.origin, {1.0f, 10.0f - view.nearClipPlane, -2.0f}, 1e-5f);
}

TEST(CameraView, TopOfTheScreenIsForwardOnTheFloorAndRightIsRight) {
    // Looking straight down with no yaw, screen up is world +z and screen
    // right is world +x.
    const CameraView view = TopDownCamera(true);
    // The point is 3 units ahead of the camera's z = -2. Half the screen, 640 pixels, shows 6
    // units, so it lands 320 pixels above the centre, at 960.
    const Vector3 ahead = view.WorldToScreenPoint({1.0f, 0.0f, 1.0f});
    EXPECT_NEAR(ahead.x, 360.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 640.0f + 3.0f / 6.0f * 640.0f, 1e-2f);
    const Vector3 right = view.WorldToScreenPoint({2.0f, 0.0f, -2.0f});
    EXPECT_GT(right.x, 360.0f);
    EXPECT_NEAR(right.y, 640.0f, 1e-2f);
}

TEST(CameraView, OrthographicSizeIsHalfTheVisibleHeight) {
    const CameraView view = TopDownCamera(true);
    const Ray bottom = view.ScreenPointToRay({360.0f, 0.0f});
    const Ray top = view.ScreenPointToRay({360.0f, 1280.0f});
    // In orthographic view the ray's origin moves with the pixel and its direction stays the same.
    // From bottom to top the origins span 2 * 6 = 12 units.
    EXPECT_NEAR(top.origin.z - bottom.origin.z, 12.0f, 1e-4f);
    ExpectNear(bottom.direction, top.direction, 1e-6f);
}

TEST(CameraView, ScreenToViewportDividesByThePixelSizeAndKeepsDepth) {
    const CameraView view = TopDownCamera(false);
    // 180 / 720 = 0.25 and 960 / 1280 = 0.75, while the 7 passes through unchanged.
    ExpectNear(view.ScreenToViewportPoint({180.0f, 960.0f, 7.0f}), {0.25f, 0.75f, 7.0f}, 1e-6f);
    ExpectNear(view.ViewportToScreenPoint({0.25f, 0.75f, 7.0f}), {180.0f, 960.0f, 7.0f}, 1e-4f);
}

TEST(CameraView, ScreenToWorldPointAtADepthInvertsWorldToScreen) {
    CameraView view = TopDownCamera(false);
    view.rotation = Quaternion::Euler(35.0f, 120.0f, 0.0f);
    const Vector3 world{3.0f, 1.0f, 4.0f};
    // The z of the screen point carries the depth, without which a pixel stands for a whole ray
    // and could not be turned back into one point.
    const Vector3 screen = view.WorldToScreenPoint(world);
    ExpectNear(view.ScreenToWorldPoint(screen), world, 1e-3f);
}

TEST(CameraView, ProjectionMatrixAgreesWithWorldToViewport) {
    CameraView view = TopDownCamera(false);
    view.rotation = Quaternion::Euler(50.0f, -30.0f, 0.0f);
    const Vector3 world{2.0f, 0.5f, 3.0f};
    const Vector3 ndc = view.viewProjectionMatrix().MultiplyPoint(world);
    const Vector3 viewport = view.WorldToViewportPoint(world);
    // Normalised device coordinates run from -1 to 1 and the viewport from 0 to 1, so 0 maps to
    // 0.5. z is left out because the viewport's is a distance along the view axis.
    EXPECT_NEAR((ndc.x + 1.0f) * 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR((ndc.y + 1.0f) * 0.5f, viewport.y, 1e-4f);
}

}  // namespace
}  // namespace engine
