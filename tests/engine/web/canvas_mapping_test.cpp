/*
 * Checks how a canvas's CSS size and device pixel ratio become a drawable size, and how a page
 * point measured from the top left becomes a screen point measured from the bottom left.
 */
#include "engine/web/canvas_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(CanvasMappingTest, HoldsTheDevicePixelsAndCountsFromTheBottomLeft) {
    const CanvasMapping mapping(360.0, 640.0, 2.0);
    EXPECT_EQ(mapping.drawableWidth(), 720);
    EXPECT_EQ(mapping.drawableHeight(), 1280);
    // A CSS inch is 96 pixels, so a ratio of 2 gives 192.
    EXPECT_FLOAT_EQ(mapping.dpi(), 192.0f);
    const Vector2 topLeft = mapping.ToScreen(0.0, 0.0);
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 1280.0f);
    // 477.5 x 2 = 955 pixels down from the top, which is 1280 - 955 = 325 up from the bottom.
    const Vector2 inside = mapping.ToScreen(90.0, 477.5);
    EXPECT_FLOAT_EQ(inside.x, 180.0f);
    EXPECT_FLOAT_EQ(inside.y, 325.0f);
}

TEST(CanvasMappingTest, AFractionalRatioReachesTheFarEdgeOfTheRoundedCanvas) {
    // 393 x 2.75 = 1080.75 rounds to 1081 pixels.
    const CanvasMapping mapping(393.0, 851.0, 2.75);
    EXPECT_EQ(mapping.drawableWidth(), 1081);
    EXPECT_EQ(mapping.drawableHeight(), 2340);
    // Scaling by the ratio alone would stop at 1080.75, short of the edge, so points must scale
    // with the rounded size.
    const Vector2 bottomRight = mapping.ToScreen(393.0, 851.0);
    EXPECT_FLOAT_EQ(bottomRight.x, 1081.0f);
    EXPECT_FLOAT_EQ(bottomRight.y, 0.0f);
}

TEST(CanvasMappingTest, APageMidLayoutStillGivesAUsableCanvas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double width;
        double height;
        double ratio;
        int drawableWidth;
        int drawableHeight;
    };
    // A side that is zero or NaN counts as one CSS pixel, and a ratio that is zero, negative or
    // NaN counts as 1.
    const Case cases[] = {
        {0.0, 0.0, 2.0, 2, 2},          // not laid out yet: one CSS pixel each way
        {360.0, 640.0, 0.0, 360, 640},  // no ratio reported
        {360.0, 640.0, -1.0, 360, 640},
        {nan, 640.0, nan, 1, 640},
    };
    for (const Case& c : cases) {
        const CanvasMapping mapping(c.width, c.height, c.ratio);
        EXPECT_EQ(mapping.drawableWidth(), c.drawableWidth) << c.width << " x " << c.ratio;
        EXPECT_EQ(mapping.drawableHeight(), c.drawableHeight) << c.height << " x " << c.ratio;
        const Vector2 point = mapping.ToScreen(0.5, 0.5);
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    }
}

}  // namespace
}  // namespace engine
