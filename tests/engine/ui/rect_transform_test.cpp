/*
 * Checks where a RectTransform lands for given anchors, pivot, position and size, and that the
 * screen-point helpers agree with it. The table of anchor setups runs on the fixture's 1080 x 1920
 * canvas, where one canvas unit is one pixel. The tests after it cover a scaled canvas, edits
 * through offsets and world positions, and bounds gathered over children. Rectangles are read
 * straight after being added, without stepping a frame.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::test {
namespace {

// Anchors are fractions of the parent's rectangle. Where both anchors agree on an axis, sizeDelta
// is the size itself; where they differ, it is added to the stretched span. StretchedWithMargins
// gets 1080 - 100 = 980 wide and 1920 - 100 = 1820 high.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect expectedOnScreen;  // where the rectangle lands, in screen pixels
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

class RectTransformAnchors : public UiFixture, public testing::WithParamInterface<AnchorCase> {};

TEST_P(RectTransformAnchors, ScreenPointsConvertIntoTheRectangleAndContainsAgrees) {
    const AnchorCase& c = GetParam();
    RectTransform* rect =
        AddRect(c.name, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    const auto corners = rect->GetWorldCorners();
    // Corner 0 is the bottom-left and corner 2 the top-right.
    EXPECT_NEAR(corners[0].x, c.expectedOnScreen.xMin(), 1e-2f);
    EXPECT_NEAR(corners[0].y, c.expectedOnScreen.yMin(), 1e-2f);
    EXPECT_NEAR(corners[2].x, c.expectedOnScreen.xMax(), 1e-2f);
    EXPECT_NEAR(corners[2].y, c.expectedOnScreen.yMax(), 1e-2f);

    // The rectangle's own corner, seen from the screen, is its local rect min.
    Vector2 local;
    // One pixel inside the corner, so the checks do not depend on whether the border itself counts
    // as inside.
    const Vector2 inside = c.expectedOnScreen.position() + Vector2{1.0f, 1.0f};
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, inside, nullptr, local));
    EXPECT_NEAR(local.x, rect->rect().xMin() + 1.0f, 1e-2f);
    EXPECT_NEAR(local.y, rect->rect().yMin() + 1.0f, 1e-2f);

    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, inside));
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(*rect, c.expectedOnScreen.center()));
    // One pixel left of the rectangle, and below one pixel above its top edge, must both miss.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
        *rect, c.expectedOnScreen.position() - Vector2{1.0f, 0.0f}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
        *rect, {c.expectedOnScreen.center().x, c.expectedOnScreen.yMax() + 1.0f}));
}

// TopRightInset, worked through: the anchor is (1080, 1920), the position moves the pivot to
// (1060, 1900), and since the pivot is the top-right corner the 200 x 100 box starts at (860,
// 1800).
INSTANTIATE_TEST_SUITE_P(
    Setups, RectTransformAnchors,
    testing::Values(
        AnchorCase{"BottomLeftCorner",
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {100, 200},
                   {300, 100},
                   {100, 200, 300, 100}},
        AnchorCase{"Centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {200, 400},
                   {440, 760, 200, 400}},
        AnchorCase{
            "TopRightInset", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100}, {860, 1800, 200, 100}},
        AnchorCase{"StretchedWithMargins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-100, -100},
                   {50, 50, 980, 1820}},
        AnchorCase{"BottomBand", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200}, {0, 30, 1080, 200}}),
    [](const testing::TestParamInfo<AnchorCase>& param) { return std::string(param.param.name); });

TEST_F(UiFixture, ASmallerScreenScalesTheCanvasAndItsRectangles) {
    Screen::SetSize(540, 960);
    // The layout is brought up to date before the rectangle is measured, so the scale is already
    // 540 / 1080 = 0.5.
    canvas->UpdateLayout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    RectTransform* rect = AddRect("Box", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});
    const auto corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 50.0f, 1e-3f);
    // The top edge is at 200 + 100 = 300 canvas units, which is 150 pixels at half scale.
    EXPECT_NEAR(corners[2].y, 150.0f, 1e-3f);
    Vector2 local;
    // The pixel (200, 125) is (400, 250) in canvas units; less the box's corner at (100, 200) that
    // gives (300, 50).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {200.0f, 125.0f},
                                                                         nullptr, local));
    EXPECT_NEAR(local.x, 300.0f, 1e-3f) << "local units stay canvas units";
    EXPECT_NEAR(local.y, 50.0f, 1e-3f);
}

TEST_F(UiFixture, OffsetsMoveTheEdgesAndKeepTheOtherCorner) {
    RectTransform* rect = AddRect("Box", {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {100, 100});
    // The box spans 150 to 250 on both axes. Moving its lower corner to (100, 120) keeps (250,
    // 250) in place, so the size becomes 150 x 130 and the anchored position has to shift with it.
    rect->SetOffsetMin({100, 120});
    EXPECT_EQ(rect->offsetMax(), Vector2(250, 250));
    EXPECT_EQ(rect->sizeDelta, Vector2(150, 130));
    EXPECT_EQ(rect->offsetMin(), Vector2(100, 120));
}

TEST_F(UiFixture, SetPositionPlacesThePivotOnAWorldPoint) {
    RectTransform* rect = AddRect("Box", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    rect->SetPosition({300.0f, 400.0f, 0.0f});
    EXPECT_NEAR(rect->transform()->position().x, 300.0f, 1e-3f);
    // The anchor is the canvas's top-right corner, (1080, 1920), so the anchored position is the
    // world point less that corner: -780 and -1520.
    EXPECT_NEAR(rect->anchoredPosition.x, 300.0f - 1080.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, 400.0f - 1920.0f, 1e-3f);
}

TEST_F(UiFixture, RelativeBoundsOfAChildCoverItsRectanglesInTheRootsSpace) {
    RectTransform* panel =
        AddRect("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {540, 960});
    RectTransform* target = AddRect("Target", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, panel);
    // The badge hangs from the target's top-right corner, which is (-160, -410) in canvas space.
    // Its 30 units push the upper bounds to -130 and -380, while the target alone sets the lower
    // ones.
    AddRect("Badge", {1, 1}, {1, 1}, {0, 0}, {0, 0}, {30, 30}, target);
    const Bounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(
        *canvasRect->transform(), *target->transform());
    // Panel's bottom-left is (-270, -480) in the canvas's centred space.
    EXPECT_NEAR(b.min().x, -260.0f, 1e-3f);
    EXPECT_NEAR(b.min().y, -460.0f, 1e-3f);
    EXPECT_NEAR(b.max().x, -130.0f, 1e-3f) << "the badge sticks out to the right";
    EXPECT_NEAR(b.max().y, -380.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
