/*
 * Runs the camera fit on a small room and judges the result in screen pixels. The fixture builds a
 * tilted camera and a level of box colliders. The first test sets a screen size, fits, then
 * projects the room's corners back through the camera and compares them with the margins. The
 * second gives the fit input it has to refuse and checks that it returns false with the camera
 * where it was.
 */
#include "game/flow/camera_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/session/scene_types.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/common/scene_constants.h"
#include "game/flow/level.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vector3;

// An 8 by 12 floor inside half-unit walls a unit high, seen through the
// game's tilted camera, and a crate far outside on the default layer that
// the fit must ignore. Margins are pixels: no canvas.
class CameraFitTest : public engine::test::WorldFixture {
protected:
    static constexpr float kTop = 120;
    static constexpr float kBottom = 90;
    static constexpr float kSides = 12;
    // Higher than the walls: a character's head at the far wall.
    static constexpr float kHeadroom = 2.5f;

    CameraFitTest() {
        RegisterSceneTypes();
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 17, -6.5f});
        eye->transform()->SetEulerAngles({68, 0, 0});
        camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView = 50;
        fit = eye->AddComponent<CameraFit>();
        fit->top = kTop;
        fit->bottom = kBottom;
        fit->sides = kSides;
        fit->border = 0;
        fit->headroom = kHeadroom;

        level = engine::SceneObject::Create("Level")->AddComponent<Level>();
        Box(SceneConstants::Layers::Ground, {0, -0.1f, 0}, {8, 0.2f, 12});
        // Each wall is 9 wide and its outer face lies at 6.25 + 0.25 = 6.5, so the room spans x
        // ±4.5 and z ±6.5. With the floor's underside at -0.2, these are the corners the first
        // test projects.
        Box(SceneConstants::Layers::Wall, {0, 0.5f, 6.25f}, {9, 1, 0.5f});
        Box(SceneConstants::Layers::Wall, {0, 0.5f, -6.25f}, {9, 1, 0.5f});
        Box(SceneConstants::Layers::Default, {30, 0, 30}, {1, 1, 1});
    }

    // Boxes become children of the level, the only object handed to the fit, so the crate is ruled
    // out by its layer and not by its place in the hierarchy.
    void Box(int layer, Vector3 center, Vector3 size) {
        engine::SceneObject* object = engine::SceneObject::Create("Box");
        object->SetLayer(layer);
        object->transform()->SetParent(level->transform());
        object->transform()->SetPosition(center);
        object->AddComponent<engine::BoxCollider>()->size = size;
    }

    engine::Camera* camera = nullptr;
    CameraFit* fit = nullptr;
    Level* level = nullptr;
};

TEST_F(CameraFitTest, TheWholeRoomFillsTheScreenButItsBandsOnEveryShape) {
    const std::pair<int, int> shapes[] = {{720, 1280}, {1080, 2520}, {1536, 2048}, {1280, 720}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The camera is not reset between shapes, so each later fit starts from where the previous
        // one left it.
        engine::Screen::SetSize(width, height);
        ASSERT_TRUE(fit->Fit(*level));
        EXPECT_NEAR(camera->transform()->eulerAngles().x, 68, 1e-3f);

        float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the index pick the sides: corner 5 (binary 101) is x 4.5, y -0.2,
            // z 6.5.
            const Vector3 world((corner & 1) ? 4.5f : -4.5f, (corner & 2) ? kHeadroom : -0.2f,
                                (corner & 4) ? 6.5f : -6.5f);
            const Vector3 pixel = camera->WorldToScreenPoint(world);
            left = std::min(left, pixel.x);
            right = std::max(right, pixel.x);
            low = std::min(low, pixel.y);
            high = std::max(high, pixel.y);
        }
        constexpr float kPixel = 0.5f;
        EXPECT_GE(left, kSides - kPixel);
        EXPECT_LE(right, width - kSides + kPixel);
        // Pixel y grows upwards from the bottom edge: on a 1280 high screen the room must stay
        // between 90 and 1160.
        EXPECT_GE(low, kBottom - kPixel);
        EXPECT_LE(high, height - kTop + kPixel);
        // Tight: the room reaches both sides or both bands, and the
        // camera, never turned, keeps it centred across.
        const bool touchesSides = left < kSides + kPixel && right > width - kSides - kPixel;
        const bool touchesBands = low < kBottom + kPixel && high > height - kTop - kPixel;
        EXPECT_TRUE(touchesSides || touchesBands)
            << left << " " << right << " " << low << " " << high;
        EXPECT_NEAR(left - kSides, width - kSides - right, kPixel);
    }
}

TEST_F(CameraFitTest, BandsThatLeaveNoRoomOrARoomWithoutFloorAndWallsMoveNothing) {
    const Vector3 before = camera->transform()->position();
    engine::Screen::SetSize(720, 1280);
    // The bands add up to 1300 pixels on a screen 1280 high, leaving less than nothing for the
    // room.
    fit->top = 700;
    fit->bottom = 600;
    EXPECT_FALSE(fit->Fit(*level));
    EXPECT_EQ(camera->transform()->position(), before);

    // With workable bands back, the second refusal can come only from the empty level.
    fit->top = kTop;
    fit->bottom = kBottom;
    Level* bare = engine::SceneObject::Create("Bare")->AddComponent<Level>();
    EXPECT_FALSE(fit->Fit(*bare));
    EXPECT_EQ(camera->transform()->position(), before);
}

}  // namespace
