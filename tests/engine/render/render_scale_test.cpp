/*
 * Checks how a window's size and display density become the ratio it is drawn at, which must keep
 * the drawn pixels within a fixed budget, and at which ratios multisampling is used.
 */
#include "engine/render/render_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct ScaleCase {
    const char* name;
    double width;
    double height;
    double pixelRatio;
    double drawnRatio;
};

TEST(RenderScaleTest, DrawsAtTheDisplaysDensityUpToTheBudgetAndMoreCoarselyBeyond) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At 412 by 915 the window has 376,980 units, so a budget of 1,000,000 pixels allows a ratio
    // of about 1.63 instead of the 2.625 asked for.
    const ScaleCase cases[] = {
        {"a small phone keeps its density", 360, 640, 2, 2},
        {"the desktop window's default", 540, 960, 1, 1},
        {"exactly the budget", 500, 500, 2, 2},
        {"a Pixel 7 fills the budget", 412, 915, 2.625, std::sqrt(1.0e6 / (412.0 * 915.0))},
        {"a full-screen 4K window", 3840, 2160, 1, std::sqrt(1.0e6 / (3840.0 * 2160.0))},
        {"no ratio counts as 1", 400, 600, 0, 1},
        {"a ratio that is no number counts as 1", 400, 600, nan, 1},
        {"a page mid-layout with no size", 0, 0, 3, 3},
    };
    for (const ScaleCase& c : cases) {
        const double ratio = RenderScale::PixelRatio(c.width, c.height, c.pixelRatio);
        EXPECT_NEAR(ratio, c.drawnRatio, 1e-9) << c.name;
        // A missing size counts as 1, since a product of zero would meet the budget at any ratio.
        const double width = c.width > 0 ? c.width : 1;
        const double height = c.height > 0 ? c.height : 1;
        EXPECT_LE(width * height * ratio * ratio, RenderScale::kMaxPixels * (1 + 1e-9)) << c.name;
    }
}

TEST(RenderScaleTest, MultisamplesOnlyWherePixelsAreLargeEnoughToSee) {
    EXPECT_TRUE(RenderScale::Multisample(1.0));
    EXPECT_TRUE(RenderScale::Multisample(1.5));
    EXPECT_FALSE(RenderScale::Multisample(2.0));
    EXPECT_FALSE(RenderScale::Multisample(2.625));
    // Ordering comparisons with NaN are false, so a plain "ratio below the limit" would wrongly
    // answer no here.
    EXPECT_TRUE(RenderScale::Multisample(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace engine
