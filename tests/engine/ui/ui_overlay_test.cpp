/*
 * Builds small scenes under the fixture's canvas, lets the world run, and checks what comes out
 * for drawing. Three tests step frames; two of those then read the overlay batches the render
 * system kept from its last frame, while the first reads a transform. The text test steps nothing:
 * it asks the text component for its mesh, so it also shows that the mesh follows later changes to
 * the text and to the components beside it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/render_system.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_font.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_element.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

// Draws a red square through the immediate GUI calls. Neither canvas image is red, so the colour
// alone tells which batch came from here.
class GuiSquare : public Behaviour {
protected:
    void OnGUI() override {
        GUI::SetColor(Color::Red());
        GUI::DrawTexture(Rect(0, 0, 10, 10), Texture::White());
    }
};

const RenderFrame& LastFrame(World& world) {
    return world.System<RenderSystem>().lastFrame();
}

TEST_F(UiFixture, RectanglesWrittenThroughTheirFieldsAreLaidOutByTheNextFrame) {
    RectTransform* rect = AddRect("Box", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    rect->anchoredPosition = {300, 400};
    rect->sizeDelta = {50, 60};
    StepFrames(1);
    // The helper already laid the rectangle out at (0, 0), so this position can only come from the
    // step. With anchors and pivot at zero, the position equals the anchored position, whatever
    // the size.
    EXPECT_EQ(rect->transform()->position(), Vector3(300, 400, 0));
}

TEST_F(UiFixture, CanvasGraphicsDrawInHierarchyOrderWithGuiDrawingOnTop) {
    // Anchors from (0, 0) to (1, 1) with a zero size delta stretch this rectangle over the whole
    // canvas, so it lies beneath the front one.
    RectTransform* back = AddRect("Back", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    back->sceneObject()->AddComponent<Image>()->color = Color::Blue();
    RectTransform* front = AddRect("Front", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 50});
    front->sceneObject()->AddComponent<Image>()->color = Color::Green();
    SceneObject::Create("Gui")->AddComponent<GuiSquare>();
    StepFrames(1);

    const std::vector<GeometryBatch>& overlay = LastFrame(world).overlay;
    ASSERT_EQ(overlay.size(), 2u) << "the two images share a texture and one batch";
    // Two quads of four vertices: 0 to 3 belong to the back image and 4 to 7 to the front one.
    ASSERT_EQ(overlay[0].vertices.size(), 8u);
    EXPECT_EQ(overlay[0].vertices[0].color, Color32(0, 0, 255, 255));
    EXPECT_EQ(overlay[0].vertices[4].color, Color32(0, 255, 0, 255));
    EXPECT_EQ(overlay[0].vertices[4].position, Vector3(100, 100, 0)) << "screen pixels";
    EXPECT_EQ(overlay[1].vertices[0].color, Color32(255, 0, 0, 255));
}

TEST_F(UiFixture, HiddenElementsDrawNothingAndFadingOnesFadeTheirGraphics) {
    RectTransform* panel = AddRect("Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->sceneObject()->AddComponent<Image>();
    UIElement* element = panel->sceneObject()->AddComponent<UIElement>();
    element->animation = UIAnimation::Fade;
    element->animationDuration = 1.0f;
    StepFrames(1);
    // The element has not been shown yet, so the image draws nothing although it is present and
    // has a size.
    EXPECT_TRUE(LastFrame(world).overlay.empty());

    element->Show();
    // A quarter of the way through a fade of one second. The checks ask just for an alpha strictly
    // between the ends, so they don't depend on the easing curve.
    StepSeconds(0.25f);
    ASSERT_EQ(LastFrame(world).overlay.size(), 1u);
    const std::uint8_t alpha = LastFrame(world).overlay[0].vertices[0].color.a;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 255);
}

TEST_F(UiFixture, TextLaysOutGlyphsInsideItsRectangleAndShadowAddsACopyBeneath) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    world.State<SceneFont>().SetFont(
        Font::Load(std::string(root != nullptr ? root : ".") + "/assets/fonts/DejaVuSans.ttf"));
    RectTransform* label = AddRect("Label", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 100});
    Text* text = label->sceneObject()->AddComponent<Text>();
    text->text = "PLAY";
    text->fontSize = 60;
    const int glyphVertices = text->GetMesh().currentVertCount();
    ASSERT_EQ(glyphVertices, 16) << "four glyph quads";
    // Mesh positions are relative to the rectangle: its pivot is (0, 0), so the bounds run from 0
    // to 600 and 0 to 100, without the anchored offset of 100.
    for (const RenderVertex& v : text->GetMesh().vertices()) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 600.0f);
        EXPECT_GE(v.position.y, 0.0f);
        EXPECT_LE(v.position.y, 100.0f);
    }

    Shadow* shadow = label->sceneObject()->AddComponent<Shadow>();
    shadow->effectDistance = {4, -4};
    const VertexHelper& shadowed = text->GetMesh();
    ASSERT_EQ(shadowed.currentVertCount(), 32);
    // Vertices 0 to 15 are the shadow and 16 to 31 the original glyphs, so vertex 0 pairs with
    // vertex 16 and lies 4 further right.
    EXPECT_FLOAT_EQ(shadowed.vertices()[0].position.x, shadowed.vertices()[16].position.x + 4.0f);
    EXPECT_EQ(shadowed.vertices()[0].color.r, 0) << "the shadow comes first, in its colour";

    text->text = "GO";
    // Two glyphs of four vertices, doubled by the shadow: 2 * 4 * 2 = 16.
    EXPECT_EQ(text->GetMesh().currentVertCount(), 16) << "a new text rebuilds the mesh";
}

}  // namespace
}  // namespace engine::test
