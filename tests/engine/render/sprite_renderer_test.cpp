/*
 * Tests SpriteRenderer without a GL context: where its quad lies, which part of the texture it
 * shows, what it does without a usable picture, and how its tint and scene-file settings arrive.
 * Most geometry checks call Collect directly on an empty RenderFrame and inspect the resulting
 * MeshDraw. The submission test instead goes through RenderSystem and a NullRenderer, which keeps
 * the last frame for inspection. Scene loading depends on the fixture having registered the render
 * types first.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

class SpriteRendererTest : public WorldFixture {
protected:
    // SceneLoader finds components by the type name in the file, so the types have to be
    // registered before a scene is loaded.
    SpriteRendererTest() { RegisterRenderTypes(); }

    SpriteRenderer* AddSprite(const char* name = "Sprite") {
        return SceneObject::Create(name)->AddComponent<SpriteRenderer>();
    }

    // The world position where a point of the texture, in fractions of the
    // whole texture, is drawn; nullopt when no corner of the quad shows it.
    static std::optional<Vector3> WhereTextureCornerLands(const MeshDraw& draw, Vector2 texCoord) {
        for (std::size_t i = 0; i < draw.mesh->uv().size(); ++i) {
            const Vector2 uv = draw.mesh->uv()[i];
            const Vector2 shown = Vector2::Scale(uv, draw.uvScale) + draw.uvOffset;
            if (Vector2::Distance(shown, texCoord) < 1e-5f) {
                return draw.localToWorld.MultiplyPoint3x4(draw.mesh->vertices()[i]);
            }
        }
        return std::nullopt;
    }

    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    }

    std::shared_ptr<Texture> atlas = std::make_shared<Texture>(64, 32);
    // A 32 x 16 pixel region whose corners are a quarter and three quarters
    // of the way across and up the texture.
    const Rect region{16.0f, 8.0f, 32.0f, 16.0f};
};

struct QuadCase {
    const char* name;
    // A fraction of the region, not of the whole texture: (0, 0) is the region's bottom left
    // corner and (1, 1) its top right.
    Vector2 pivot;
    float pixelsPerUnit;
    bool flipX;
    bool flipY;
    Vector3 position;
    Vector3 scale;
    // The size before the object's scale is applied: region pixels divided by pixelsPerUnit.
    Vector2 size;
    // Where the region's own corners end up in the world. After a flip, its bottom left may lie to
    // the right or on top.
    Vector3 regionBottomLeftAt;
    Vector3 regionTopRightAt;
};

TEST_F(SpriteRendererTest, TheQuadIsTheRegionAtPixelsPerUnitPlacedByPivotFlipsAndTransform) {
    // At 16 pixels per unit the 32 x 16 region is 2 x 1 units. With a top-right pivot it spans x
    // -2 to 0 and y -1 to 0; flipY mirrors y about the pivot, so its bottom left moves from (-2,
    // -1) to (-2, 1) while the top right stays at the origin. In the last case scale comes before
    // position: x is -1 x 2 + 5 = 3 and y is -0.5 x 3 = -1.5.
    const QuadCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         16,
         false,
         false,
         {},
         Vector3::One(),
         {2, 1},
         {-1, -0.5f, 0},
         {1, 0.5f, 0}},
        {"bottom-left pivot",
         {0, 0},
         32,
         false,
         false,
         {},
         Vector3::One(),
         {1, 0.5f},
         {0, 0, 0},
         {1, 0.5f, 0}},
        {"flipX mirrors about the pivot",
         {0, 0},
         32,
         true,
         false,
         {},
         Vector3::One(),
         {1, 0.5f},
         {0, 0, 0},
         {-1, 0.5f, 0}},
        {"flipY with a top-right pivot",
         {1, 1},
         16,
         false,
         true,
         {},
         Vector3::One(),
         {2, 1},
         {-2, 1, 0},
         {0, 0, 0}},
        {"both flips",
         {0.5f, 0.5f},
         16,
         true,
         true,
         {},
         Vector3::One(),
         {2, 1},
         {1, 0.5f, 0},
         {-1, -0.5f, 0}},
        {"moved and scaled object",
         {0.5f, 0.5f},
         16,
         false,
         false,
         {5, 0, 2},
         {2, 3, 1},
         {2, 1},
         {3, -1.5f, 2},
         {7, 1.5f, 2}},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* sprite = AddSprite();
        sprite->transform()->SetPosition(c.position);
        sprite->transform()->SetLocalScale(c.scale);
        sprite->SetSprite(atlas, region, c.pivot);
        sprite->pixelsPerUnit = c.pixelsPerUnit;
        sprite->flipX = c.flipX;
        sprite->flipY = c.flipY;
        EXPECT_EQ(sprite->size(), c.size);

        // A new frame for each case, since Collect appends and index 0 must be this sprite.
        RenderFrame frame;
        sprite->Collect(frame);
        ASSERT_EQ(frame.meshes.size(), 1u);
        const std::optional<Vector3> bottomLeft =
            WhereTextureCornerLands(frame.meshes[0], {0.25f, 0.25f});
        const std::optional<Vector3> topRight =
            WhereTextureCornerLands(frame.meshes[0], {0.75f, 0.75f});
        ASSERT_TRUE(bottomLeft && topRight);
        ExpectNear(*bottomLeft, c.regionBottomLeftAt);
        ExpectNear(*topRight, c.regionTopRightAt);
    }
}

TEST_F(SpriteRendererTest, KeepsItsSpriteAndTintAndDrawsNothingWithoutAPicture) {
    SpriteRenderer* sprite = AddSprite();
    EXPECT_EQ(sprite->color, Color::White());
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->size(), Vector2::Zero());

    sprite->SetSprite(atlas);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 64, 32));
    // pivot() answers in pixels although SetSprite takes fractions: half of 64 x 32 is (32, 16).
    EXPECT_EQ(sprite->pivot(), Vector2(32, 16)) << "the whole texture pivots on its centre";
    EXPECT_EQ(sprite->size(), Vector2(0.64f, 0.32f)) << "100 pixels per unit by default";

    sprite->SetSprite(atlas, region, {0.25f, 1.0f});
    sprite->color = Color(1.0f, 0.5f, 0.25f, 0.8f);
    // Instantiate must carry over the picture, region and pivot as well as the public fields. The
    // texture is compared by pointer, so the copy shares it.
    SpriteRenderer* copy =
        Object::Instantiate(sprite->sceneObject())->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copy->texture(), atlas);
    EXPECT_EQ(copy->rect(), region);
    // Measured from the region's corner: 0.25 x 32 = 8 and 1 x 16 = 16.
    EXPECT_EQ(copy->pivot(), Vector2(8, 16));
    EXPECT_EQ(copy->color, sprite->color);

    // One frame collects three attempts that must each add nothing: zero pixels per unit, a region
    // without width, and no texture. The check at the end covers them together.
    RenderFrame frame;
    sprite->pixelsPerUnit = 0.0f;
    sprite->Collect(frame);
    EXPECT_EQ(sprite->size(), Vector2::Zero());
    // Restored so that the next attempt can fail only because of its empty region.
    sprite->pixelsPerUnit = 100.0f;
    sprite->SetSprite(atlas, Rect(0, 0, 0, 16));
    sprite->Collect(frame);
    sprite->SetSprite(nullptr, region);
    // Without a texture the region passed in is dropped, not kept for later.
    EXPECT_EQ(sprite->rect(), Rect());
    sprite->Collect(frame);
    EXPECT_TRUE(frame.meshes.empty());
}

TEST_F(SpriteRendererTest, TheRenderStageSubmitsItsCurrentTintAndPictureToTheRenderer) {
    NullRenderer renderer;
    world.System<RenderSystem>().SetRenderer(&renderer);
    SceneObject* eye = SceneObject::Create("Main");
    eye->SetTag("MainCamera");
    // Ten units back along z, with the sprite at the origin in front of it.
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    SpriteRenderer* sprite = AddSprite();
    sprite->SetSprite(atlas, region);
    sprite->color = Color(1.0f, 0.5f, 0.25f, 1.0f);
    sprite->material().SetColor(Color(0.5f, 0.5f, 0.5f, 0.5f));

    StepFrames(1);
    ASSERT_EQ(renderer.frameCount(), 1);
    ASSERT_EQ(renderer.lastFrame().meshes.size(), 1u);
    const MeshDraw& draw = renderer.lastFrame().meshes[0];
    // Multiplied channel by channel: (1, 0.5, 0.25, 1) times 0.5 gives (0.5, 0.25, 0.125, 0.5).
    EXPECT_EQ(draw.color, Color(0.5f, 0.25f, 0.125f, 0.5f)) << "tint times material colour";
    EXPECT_EQ(draw.texture, atlas);
    EXPECT_FALSE(draw.lit);
    EXPECT_TRUE(draw.transparent);

    sprite->color.a = 0.2f;
    StepFrames(1);
    ASSERT_EQ(renderer.lastFrame().meshes.size(), 1u);
    // Alpha is now 0.2 x 0.5 = 0.1. The draw is fetched from the renderer again because the
    // earlier reference belongs to the previous frame.
    EXPECT_FLOAT_EQ(renderer.lastFrame().meshes[0].color.a, 0.1f) << "a changed tint shows at once";

    sprite->SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(renderer.lastFrame().meshes.empty());
    // The renderer is a local and is destroyed before the fixture's world, so the system must let
    // go of its pointer first.
    world.System<RenderSystem>().SetRenderer(nullptr);
}

TEST_F(SpriteRendererTest, SceneFilesSetItsFieldsAndAreToldOfABadPixelsPerUnit) {
    MemoryAssetSource assets;
    // Three objects: one sets each field to something other than its default, one sets none, and
    // one has a pixelsPerUnit of 0.
    assets.Set("scenes/s.json", R"({ "format": 1, "objects": [
        { "id": "set", "components": [ { "type": "SpriteRenderer",
            "color": [1, 0, 0, 0.5], "flipX": true, "flipY": true, "pixelsPerUnit": 50 } ] },
        { "id": "plain", "components": [ { "type": "SpriteRenderer" } ] },
        { "id": "bad", "name": "Bad", "components": [ { "type": "SpriteRenderer",
            "pixelsPerUnit": 0 } ] } ] })");
    const std::optional<LoadedScene> scene = SceneLoader(assets).Load("scenes/s.json");
    // The bad value does not stop the load; the object is only reported.
    ASSERT_TRUE(scene.has_value());

    const SpriteRenderer* set = scene->Find("set")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(set->color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(set->flipX);
    EXPECT_TRUE(set->flipY);
    EXPECT_EQ(set->pixelsPerUnit, 50.0f);
    const SpriteRenderer* plain = scene->Find("plain")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(plain->color, Color::White());
    EXPECT_FALSE(plain->flipX);
    EXPECT_FALSE(plain->flipY);
    EXPECT_EQ(plain->pixelsPerUnit, 100.0f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "SpriteRenderer on \"Bad\": pixelsPerUnit must be positive; nothing is "
                     "drawn"));
    // Exactly one error shows that the valid object and the one left at its defaults were accepted
    // without complaint.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine::test
