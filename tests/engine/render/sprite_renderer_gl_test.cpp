/*
 * Draws a four-coloured sprite through a real GL context and probes single pixels to prove
 * orientation, flipping, two-sided drawing and alpha blending. Each case sets up the same sprite
 * anew, lets Collect add it to a fresh RenderFrame, renders that frame and reads the picture back.
 * Probe points are given in world space and projected by the frame's camera, so the expected
 * colours do not depend on where the camera stands.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/render/gl_renderer.h"
#include "engine/render/offscreen_gl_context.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/render/gl_driver_leaks.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

constexpr int kSize = 64;

// 2 x 2 texels, one colour per corner, sharp so each quarter of the sprite
// shows one colour.
std::shared_ptr<Texture> Corners() {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->SetFilterMode(FilterMode::Point);
    // Rows run from the bottom up: red and green form the lower row, blue and white the upper. The
    // probes below the sprite's centre therefore expect red and green.
    texture->SetPixels({Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255),
                        Color32(255, 255, 255, 255)});
    return texture;
}

// Allows a difference of up to 7 per channel for rounding in the driver and ignores alpha. The
// channels widen to int before subtracting, so a negative difference is handled by abs.
bool Near(Color32 actual, Color32 expected) {
    return std::abs(actual.r - expected.r) < 8 && std::abs(actual.g - expected.g) < 8 &&
           std::abs(actual.b - expected.b) < 8;
}

struct ViewCase {
    const char* name;
    Vector3 eye;
    bool flipX;
    float alpha;
    // What shows at world (-0.5, -0.5, 0) and (0.5, -0.5, 0).
    Color32 left;
    Color32 right;
};

using SpriteRendererGl = WorldFixture;

TEST_F(SpriteRendererGl, DrawsItsPictureUprightFromEitherSideAndBlendsItsAlpha) {
    // Outlives the context and renderer declared after it, so their release is also hidden from
    // the leak checker.
    const IgnoreGlDriverLeaks driverLeaks;
    auto context = OffscreenGlContext::Create(kSize, kSize);
    ASSERT_NE(context, nullptr) << "Mesa's EGL surfaceless platform is required";
    GlRenderer renderer;
    ASSERT_TRUE(renderer.ok());

    SpriteRenderer* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Corners());
    // At one pixel per unit the 2 x 2 texture covers -1 to 1 on both axes, and each texel is one
    // unit wide. The probes at 0.5 from the centre thus hit the middle of a texel.
    sprite->pixelsPerUnit = 1.0f;

    const Color32 red(255, 0, 0, 255);
    const Color32 green(0, 255, 0, 255);
    // From behind, left and right swap on screen but not in the world, so red and green stay as in
    // the first case. At half alpha over black, 255 x 0.5 rounds to 128.
    const ViewCase cases[] = {
        {"from the front", {0, 0, -10}, false, 1.0f, red, green},
        {"flipped", {0, 0, -10}, true, 1.0f, green, red},
        {"from behind", {0, 0, 10}, false, 1.0f, red, green},
        {"half transparent over black",
         {0, 0, -10},
         false,
         0.5f,
         Color32(128, 0, 0, 255),
         Color32(0, 128, 0, 255)},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->flipX = c.flipX;
        sprite->color = Color(1, 1, 1, c.alpha);
        RenderFrame frame;
        frame.background = Color::Black();
        frame.camera.position = c.eye;
        // The eye looks back at the origin, so the direction is its position negated.
        frame.camera.rotation = Quaternion::LookRotation(-c.eye);
        frame.camera.orthographic = true;
        frame.camera.orthographicSize = 2.0f;
        frame.camera.pixelWidth = kSize;
        frame.camera.pixelHeight = kSize;
        sprite->Collect(frame);
        renderer.Render(frame);
        const std::optional<Texture> pixels = renderer.ReadPixels();
        ASSERT_TRUE(pixels.has_value());

        // Projects a world point and reads the pixel that contains it. Screen points and picture
        // rows both count from the bottom, so y needs no flipping.
        const auto at = [&](Vector3 world) {
            const Vector3 screen = frame.camera.WorldToScreenPoint(world);
            return pixels->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        };
        EXPECT_TRUE(Near(at({-0.5f, -0.5f, 0}), c.left));
        EXPECT_TRUE(Near(at({0.5f, -0.5f, 0}), c.right));
        EXPECT_TRUE(Near(at({1.5f, 1.5f, 0}), Color32(0, 0, 0, 255))) << "outside the quad";
    }
}

}  // namespace
}  // namespace engine::test
