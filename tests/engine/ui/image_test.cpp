/*
 * Checks how a sprite's pixel rectangle becomes texture coordinates and how an Image spreads that
 * sprite over its own rectangle. The sprite tests use one quarter of a sheet, so a mix-up between
 * the whole texture and the sprite's part would show in the numbers. The image tests read the mesh
 * from GetMesh directly and step no frames.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/sprite.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

// A 64 x 32 sheet whose picture is its bottom-right quarter, 32 x 16, with
// the fingertip pivot at the picture's top-left quarter point.
std::shared_ptr<Sprite> SheetSprite() {
    return Sprite::Create(std::make_shared<Texture>(64, 32), Rect(32, 0, 32, 16), {0.25f, 1.0f});
}

TEST(SpriteTest, RectAndPivotAreInTexturePixelsAndTheRectGivesTheTextureCoordinates) {
    const std::shared_ptr<Sprite> sprite = SheetSprite();
    EXPECT_EQ(sprite->rect(), Rect(32, 0, 32, 16));
    // The pivot is given as a fraction of the rect and kept in pixels: 0.25 * 32 = 8 and 1 * 16 =
    // 16.
    EXPECT_EQ(sprite->pivot(), Vector2(8, 16)) << "measured from the rect's bottom-left corner";
    // Pixels divided by the 64 x 32 sheet: 32/64, 0/32, 32/64 and 16/32.
    EXPECT_EQ(sprite->uvRect(), Rect(0.5f, 0.0f, 0.5f, 0.5f));
}

class ImageTest : public UiFixture {
protected:
    Image* AddImage(Vector2 size) {
        RectTransform* rect =
            AddRect("Hand", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        return rect->sceneObject()->AddComponent<Image>();
    }
};

TEST_F(ImageTest, ASpriteIsStretchedOverTheRectangleWithItsOwnPartOfTheTexture) {
    Image* image = AddImage({200, 100});
    const std::shared_ptr<Sprite> sprite = SheetSprite();
    image->SetSprite(sprite);
    EXPECT_EQ(image->mainTexture(), sprite->texture());
    const std::vector<RenderVertex>& v = image->GetMesh().vertices();
    ASSERT_EQ(v.size(), 4u);
    // Vertex 0 is the bottom-left corner and vertex 2 the top-right. Positions are relative to the
    // centred pivot, so a width of 200 runs from -100 to 100.
    EXPECT_EQ(v[0].position, Vector3(-100, -50, 0));
    EXPECT_EQ(v[0].uv, Vector2(0.5f, 0.0f));
    EXPECT_EQ(v[2].position, Vector3(100, 50, 0));
    EXPECT_EQ(v[2].uv, Vector2(1.0f, 0.5f));

    image->SetSprite(nullptr);
    EXPECT_EQ(image->mainTexture(), Texture::White());
    // Without a sprite the image uses the white texture in full, so the top-right coordinate goes
    // back to (1, 1).
    EXPECT_EQ(image->GetMesh().vertices()[2].uv, Vector2(1.0f, 1.0f));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangleAboutThePivot) {
    Image* image = AddImage({200, 200});
    image->SetSprite(SheetSprite());
    image->preserveAspect = true;
    // Marked dirty so that the next GetMesh builds with the new setting.
    image->SetVerticesDirty();
    const std::vector<RenderVertex>& v = image->GetMesh().vertices();
    const auto [low, high] = std::minmax_element(
        v.begin(), v.end(),
        [](const RenderVertex& a, const RenderVertex& b) { return a.position.y < b.position.y; });
    // The 32 x 16 sprite fills the width of 200, which leaves a height of 100, centred from -50 to
    // 50.
    EXPECT_FLOAT_EQ(low->position.y, -50.0f) << "a 2:1 picture in a square is half as high";
    EXPECT_FLOAT_EQ(high->position.y, 50.0f);
    EXPECT_FLOAT_EQ(v[0].position.x, -100.0f);
}

}  // namespace
}  // namespace engine::test
