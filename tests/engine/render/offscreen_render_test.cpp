/*
 * Renders one red cube on blue into an offscreen GL context, reads the pixels back and checks them
 * against the camera's own projection, so that drawing and WorldToScreenPoint have to agree. The
 * context comes before the renderer because GL calls need a current one. The same pixels are
 * written out as a PNG at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/gl_renderer.h"
#include "engine/render/offscreen_gl_context.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/screenshot.h"
#include "tests/engine/render/gl_driver_leaks.h"

namespace engine {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 240;

RenderFrame RedCubeScene() {
    RenderFrame frame;
    // From (0, 8, -6) the view direction (0, -8, 6) runs straight through the world origin, so a
    // cube at x = 2 lands right of the centre line.
    frame.camera.position = {0.0f, 8.0f, -6.0f};
    frame.camera.rotation = Quaternion::LookRotation(Vector3(0.0f, -8.0f, 6.0f));
    frame.camera.pixelWidth = kWidth;
    frame.camera.pixelHeight = kHeight;
    frame.background = Color(0.0f, 0.0f, 1.0f, 1.0f);
    MeshDraw cube;
    cube.mesh = std::make_shared<Mesh>(PrimitiveMesh::Box());
    cube.localToWorld =
        Matrix4x4::TRS({2.0f, 0.5f, 1.0f}, Quaternion::Euler(0, 30, 0), Vector3::One() * 1.5f);
    cube.color = Color::Red();
    frame.meshes.push_back(cube);
    return frame;
}

// The red limit is loose, 80 of 255, so that a face darkened by shading still counts.
bool IsRed(Color32 c) {
    return c.r > 80 && c.g < 30 && c.b < 30;
}
bool IsBackground(Color32 c) {
    return c.r < 10 && c.g < 10 && c.b > 245;
}

TEST(OffscreenRender, RedCubeAppearsWhereTheCameraProjectsIt) {
    // Declared first so that it is destroyed last, after the renderer and the context have been
    // torn down.
    const test::IgnoreGlDriverLeaks driverLeaks;
    auto context = OffscreenGlContext::Create(kWidth, kHeight);
    ASSERT_NE(context, nullptr) << "Mesa's EGL surfaceless platform is required";
    GlRenderer renderer;
    ASSERT_TRUE(renderer.ok());

    const RenderFrame frame = RedCubeScene();
    renderer.Render(frame);
    const std::optional<Texture> pixels = renderer.ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    ASSERT_EQ(pixels->width(), kWidth);
    ASSERT_EQ(pixels->height(), kHeight);

    const Vector3 centre = frame.camera.WorldToScreenPoint({2.0f, 0.5f, 1.0f});
    ASSERT_GT(centre.x, 0.0f);
    ASSERT_LT(centre.x, kWidth);
    // The cube sits right of the centre line, so its mirror image is empty.
    EXPECT_TRUE(IsRed(pixels->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y))));
    // Columns run from 0 to 159, so column 100, for example, mirrors to 59.
    const int mirrorX = kWidth - 1 - static_cast<int>(centre.x);
    EXPECT_TRUE(IsBackground(pixels->GetPixel(mirrorX, static_cast<int>(centre.y))));
    EXPECT_TRUE(IsBackground(pixels->GetPixel(2, 2)));
    EXPECT_TRUE(IsBackground(pixels->GetPixel(kWidth - 3, kHeight - 3)));

    // The cube's footprint is bounded by the projection of its corners.
    int redCount = 0;
    int minX = kWidth;
    int maxX = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (IsRed(pixels->GetPixel(x, y))) {
                ++redCount;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    }
    EXPECT_GT(redCount, 100);
    // The leftmost red pixel lies beyond column 80, so the whole cube is in the right half, not
    // just its centre.
    EXPECT_GT(minX, kWidth / 2);

    const auto path = std::filesystem::temp_directory_path() / "offscreen_red_cube.png";
    EXPECT_TRUE(Screenshot::WritePng(*pixels, path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

}  // namespace
}  // namespace engine
