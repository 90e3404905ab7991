/*
 * Checks when a graphic rebuilds its mesh and where the canvas draws it. Wedge counts its calls to
 * OnPopulateMesh, which tells a reused mesh from a rebuilt one. GetMesh builds when the graphic is
 * dirty and otherwise returns the kept mesh; a canvas update during a frame also rebuilds a dirty
 * graphic.
 */
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/ui/maskable_graphic.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

// Builds its own mesh, a wedge standing in its rectangle, the way a tutorial
// dim builds a frame around a hole, and counts how often it is asked to.
class Wedge : public MaskableGraphic {
public:
    int builds = 0;

protected:
    void OnPopulateMesh(VertexHelper& vertices) override {
        ++builds;
        // The rectangle is in local units measured from the pivot. With the fixture's pivot at the
        // bottom-left it runs from (0, 0) to (300, 100).
        const Rect r = rectTransform()->rect();
        const Color32 c(color);
        vertices.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
        vertices.AddVert({r.center().x, r.yMax(), 0}, c, {0, 0});
        vertices.AddVert({r.xMax(), r.yMin(), 0}, c, {0, 0});
        vertices.AddTriangle(0, 1, 2);
    }
};

class GraphicTest : public UiFixture {
protected:
    GraphicTest() {
        rect = AddRect("Wedge", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});
        wedge = rect->sceneObject()->AddComponent<Wedge>();
    }

    RectTransform* rect = nullptr;
    Wedge* wedge = nullptr;
};

TEST_F(GraphicTest, ASelfBuiltMeshIsKeptUntilTheGraphicIsMarkedDirty) {
    ASSERT_EQ(wedge->GetMesh().currentVertCount(), 3);
    EXPECT_EQ(wedge->GetMesh().currentIndexCount(), 3);
    StepFrames(3);
    // The first GetMesh built it; the second one and the three frames added nothing.
    EXPECT_EQ(wedge->builds, 1) << "drawing frames reuse the mesh";

    wedge->SetAllDirty();
    // Marking sets the flag but builds nothing yet; the next GetMesh rebuilds and clears it.
    EXPECT_TRUE(wedge->verticesDirty());
    wedge->GetMesh();
    EXPECT_EQ(wedge->builds, 2);
    EXPECT_FALSE(wedge->verticesDirty());

    wedge->SetVerticesDirty();
    StepFrames(1);
    EXPECT_EQ(wedge->builds, 3) << "the next canvas update rebuilds a dirty graphic";
}

TEST_F(GraphicTest, ANewColourOrSizeRebuildsTheMesh) {
    wedge->GetMesh();
    wedge->color = Color::Red();
    EXPECT_EQ(wedge->GetMesh().vertices()[1].color, Color32(255, 0, 0, 255));
    rect->SetSizeDelta({300, 400});
    EXPECT_FLOAT_EQ(wedge->GetMesh().vertices()[1].position.y, 400.0f);
    // One build for the first mesh, one for the colour and one for the size. Neither change needed
    // an explicit call to mark the graphic dirty.
    EXPECT_EQ(wedge->builds, 3);
}

TEST_F(GraphicTest, TheCanvasDrawsTheBuiltMeshInScreenPixels) {
    StepFrames(1);
    const std::vector<GeometryBatch>& overlay = world.System<RenderSystem>().lastFrame().overlay;
    ASSERT_EQ(overlay.size(), 1u);
    ASSERT_EQ(overlay[0].vertices.size(), 3u);
    EXPECT_EQ(overlay[0].vertices[0].position, Vector3(100, 200, 0));
    // The apex is (150, 100) locally, and the rectangle's corner at (100, 200) moves it to (250,
    // 300).
    EXPECT_EQ(overlay[0].vertices[1].position, Vector3(250, 300, 0));
    EXPECT_EQ(overlay[0].vertices[2].position, Vector3(400, 200, 0));
    EXPECT_EQ(overlay[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
}

}  // namespace
}  // namespace engine::test
