/*
 * Checks a mask that dims the screen around a target and leaves touches on the target to what lies
 * below. Play lays the pass-through area over the target and activates the mask; the mesh is then
 * a frame of eight vertices between the mask's rectangle and that area, while raycasts are let
 * through inside the area. GuideMaskTest runs this on a full canvas with drawing and touches.
 * GuideMaskToleranceTest leaves the canvas out and reads the dirty flag to see when a small move
 * causes a rebuild.
 */
#include "core/tutorial/guide_mask.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/tutorial/tutorial_types.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace Norvale::Core::Runtime::Tutorial {
namespace {

using engine::Color32;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Two triangles for each side of the frame, in the order bottom, right, top, left. Vertices 0, 3,
// 5 and 7 are the outer corners and 1, 2, 4 and 6 those of the hole, which no triangle covers.
const std::vector<std::uint32_t> kFrameTriangles{0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3,
                                                 6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7};

// Writes the pass-through area the way the editor does, through the field
// the type declares.
void SetTargetArea(GuideMask& mask, RectTransform* area) {
    const auto slot = mask.componentType().FindField(mask, "_targetArea");
    // A failed ASSERT returns from this helper before the write, but does not end the caller. The
    // cast below is unchecked and relies on the field being declared as a Handle<RectTransform>.
    ASSERT_NE(slot.field, nullptr);
    *static_cast<engine::Handle<RectTransform>*>(slot.address) = area;
}

std::vector<Vector3> Positions(const engine::VertexHelper& mesh) {
    std::vector<Vector3> positions;
    for (const engine::RenderVertex& v : mesh.vertices()) {
        positions.push_back(v.position);
    }
    return positions;
}

// A 1080 x 1920 overlay canvas with a button-like image under a full-screen
// mask. The image sits in a panel offset from the canvas, so only its world
// position puts the pass-through area over it.
class GuideMaskTest : public engine::test::UiFixture {
protected:
    GuideMaskTest() {
        // Has to come before SetTargetArea, which finds the field by its registered name.
        RegisterTutorialTypes();
        RectTransform* panel = AddRect("Panel", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {880, 1820});
        // Centred at (440, 910) in a panel that starts at (100, 50), so its centre is at (540,
        // 960), the middle of the canvas. It spans x 270 to 810 and y 760 to 1160.
        target = AddRect("Target", {0, 0}, {0, 0}, {0.5f, 0.5f}, {440, 910}, {540, 400}, panel);
        targetImage = target->sceneObject()->AddComponent<engine::Image>();
        // Anchors from 0 to 1 with no extra size make the mask fill the canvas.
        RectTransform* maskRect =
            AddRect("GuideMask", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        mask = maskRect->sceneObject()->AddComponent<GuideMask>();
        area = AddRect("TargetArea", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        SetTargetArea(*mask, area);
        mask->color = engine::Color(0, 0, 0, 0.5f);
        mask->Init();
    }

    engine::Graphic* TouchedAt(Vector2 screenPoint) {
        return world.System<engine::UiSystem>().RaycastTopmost(screenPoint);
    }

    RectTransform* target = nullptr;
    engine::Image* targetImage = nullptr;
    GuideMask* mask = nullptr;
    RectTransform* area = nullptr;
};

TEST_F(GuideMaskTest, DimsAroundACentredTargetAndLetsOnlyItsTouchesThrough) {
    EXPECT_EQ(GuideMask::Self, mask);
    // Switched off first, so the check after Play shows that Play activates the object.
    mask->sceneObject()->SetActive(false);
    mask->Play(target);
    ASSERT_TRUE(mask->sceneObject()->activeSelf());

    const engine::VertexHelper& mesh = mask->GetMesh();
    // Coordinates are relative to the mask's centre: 540 by 960 is half the canvas, 270 by 200
    // half the target.
    EXPECT_EQ(Positions(mesh), (std::vector<Vector3>{{-540, -960, 0},
                                                     {-270, -200, 0},
                                                     {270, -200, 0},
                                                     {540, -960, 0},
                                                     {270, 200, 0},
                                                     {540, 960, 0},
                                                     {-270, 200, 0},
                                                     {-540, 960, 0}}));
    EXPECT_EQ(mesh.indices(), kFrameTriangles);

    EXPECT_EQ(TouchedAt({540, 960}), targetImage) << "on the target";
    // Five units inside the lower left corner at (270, 760), so an area that is too small or
    // shifted would fail here.
    EXPECT_EQ(TouchedAt({275, 765}), targetImage) << "just inside the target's corner";
    EXPECT_EQ(TouchedAt({100, 960}), mask) << "left quarter";
    EXPECT_EQ(TouchedAt({1000, 960}), mask) << "right quarter";
    EXPECT_EQ(TouchedAt({540, 1500}), mask) << "above the target";
    EXPECT_EQ(TouchedAt({540, 300}), mask) << "below the target";

    mask->Close();
    EXPECT_FALSE(mask->sceneObject()->activeSelf());
    EXPECT_EQ(TouchedAt({100, 960}), nullptr) << "a closed mask takes nothing";
}

TEST_F(GuideMaskTest, WithNoTargetTheDimCoversEverythingFromTheNextFrame) {
    SceneObject* gone = SceneObject::Create("Gone");
    // The handle is taken while the component still exists, so this case covers a reference that
    // went dead, not one that was empty from the start.
    const engine::Handle<RectTransform> destroyed = gone->AddComponent<RectTransform>();
    engine::Object::Destroy(gone);

    struct Case {
        const char* name;
        engine::Handle<RectTransform> target;
    };
    for (const Case& c : {Case{"empty target", nullptr}, Case{"destroyed target", destroyed}}) {
        SCOPED_TRACE(c.name);
        // Each case starts with a real target, so the hole has to disappear and not merely be
        // absent.
        mask->Play(target);
        StepFrames(1);
        mask->Play(c.target);
        EXPECT_EQ(area->anchoredPosition, Vector2(1000, 1000));

        StepFrames(1);
        const std::vector<Vector3> positions = Positions(mask->GetMesh());
        ASSERT_EQ(positions.size(), 8u);
        // All four hole corners collapse into the mask's centre, so the four sides meet there and
        // leave no gap.
        for (const int hole : {1, 2, 4, 6}) {
            EXPECT_EQ(positions[hole], Vector3::Zero()) << "hole corner " << hole;
        }
        EXPECT_EQ(TouchedAt({540, 960}), mask) << "the old target is dimmed";
        // Drawing and touches differ here: the mesh has no hole, yet the mask does not take a
        // touch inside the area parked at (1000, 1000).
        EXPECT_NE(TouchedAt({1000, 1000}), mask) << "the moved area still lets touches through";
    }
}

TEST_F(GuideMaskTest, AColourChangeRecoloursEveryVertexOfTheNextBuild) {
    mask->Play(target);
    // Lets one frame be built in the old colour, so the red vertices can only come from a rebuild.
    StepFrames(1);
    mask->SetColor(engine::Color(1, 0, 0, 1));
    StepFrames(1);
    const std::vector<engine::GeometryBatch>& overlay =
        world.System<engine::RenderSystem>().lastFrame().overlay;
    ASSERT_FALSE(overlay.empty());
    const std::vector<engine::RenderVertex>& drawn = overlay.back().vertices;
    ASSERT_GE(drawn.size(), 8u);
    // The mask is drawn last, so its eight vertices end the last batch, which may hold other
    // graphics before them.
    for (std::size_t i = drawn.size() - 8; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].color, Color32(255, 0, 0, 255)) << "vertex " << i;
    }
}

// The mask and its area around the world origin, with no canvas to rebuild
// the mesh, so a corner near zero can move by less than the tolerance and
// the dirty flag shows what the refresh decided.
class GuideMaskToleranceTest : public engine::test::WorldFixture {
protected:
    GuideMaskToleranceTest() {
        RegisterTutorialTypes();
        SceneObject* root = SceneObject::Create("Root");
        mask = AddRect(root, "GuideMask", {10, 10})->sceneObject()->AddComponent<GuideMask>();
        area = AddRect(root, "TargetArea", {1, 1});
        // With the pivot in its corner the area spans (0, 0) to (1, 1). Near zero a float can hold
        // a shift of 5e-6; near 540, where neighbouring floats are about 6e-5 apart, it would be
        // rounded away.
        area->SetPivot({0, 0});
        SetTargetArea(*mask, area);
        mask->Play(area);
        // Builds the mesh once, so the dirty flag is clear before a test moves the area.
        mask->GetMesh();
    }

    static RectTransform* AddRect(SceneObject* root, const char* name, Vector2 size) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetParent(root->transform(), false);
        RectTransform* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    GuideMask* mask = nullptr;
    RectTransform* area = nullptr;
};

TEST_F(GuideMaskToleranceTest, AMoveBelowTheToleranceKeepsTheMesh) {
    ASSERT_EQ(mask->GetMesh().vertices()[4].position, Vector3(1, 1, 0));

    area->SetAnchoredPosition({5e-6f, 0});
    StepFrames(1);
    EXPECT_FALSE(mask->verticesDirty()) << "moved 5e-6: a squared distance of 2.5e-11";

    // The smaller move left the mesh corner at x = 0, so the area is now 2e-5 away from it. The
    // limit on the squared distance therefore lies between 2.5e-11 and 4e-10.
    area->SetAnchoredPosition({2e-5f, 0});
    StepFrames(1);
    EXPECT_TRUE(mask->verticesDirty()) << "moved 2e-5: a squared distance of 4e-10";
    EXPECT_NEAR(mask->GetMesh().vertices()[1].position.x, 2e-5f, 1e-6f);
}

TEST_F(GuideMaskToleranceTest, PlayWithoutAPassThroughAreaDoesNothing) {
    SetTargetArea(*mask, nullptr);
    // Play would normally activate the mask; that it stays off shows the missing area is noticed
    // before anything is changed.
    mask->sceneObject()->SetActive(false);
    mask->Play(area);
    EXPECT_FALSE(mask->sceneObject()->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GuideMask 'GuideMask' has no _targetArea to lay over a target"));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Tutorial
