/*
 * Checks the rectangle an orthographic camera shows, for a camera passed in and for the scene's
 * main camera. The fixture sets the screen size first because the expected width depends on the
 * aspect.
 */
#include "core/utils/camera_tools.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

class CameraToolsTest : public engine::test::WorldFixture {
protected:
    // A screen half as wide as it is tall gives every camera an aspect of 0.5.
    CameraToolsTest() { engine::Screen::SetSize(500, 1000); }
};

TEST_F(CameraToolsTest, AnOrthographicCameraShowsARectangleAroundItsPosition) {
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    object->transform()->SetPosition({3, 4, -10});
    engine::Camera* cam = object->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    ASSERT_FLOAT_EQ(cam->aspect(), 0.5f);

    // A half height of 5 gives a height of 10, and the aspect of 0.5 a width of 5. Centred on (3,
    // 4), the rectangle starts at 3 - 2.5 = 0.5 and 4 - 5 = -1; the depth of -10 plays no part.
    const engine::Rect expected(0.5f, -1.0f, 5.0f, 10.0f);
    EXPECT_EQ(CameraTools::GetScreenRect(*cam), expected);
    EXPECT_EQ(CameraTools::GetScreenRect(), expected) << "the main camera";
}

TEST_F(CameraToolsTest, WithoutAMainCameraTheRectangleIsEmpty) {
    EXPECT_EQ(CameraTools::GetScreenRect(), engine::Rect());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "CameraTools.GetScreenRect: the scene has no main camera"));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
