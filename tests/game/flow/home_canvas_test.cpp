/*
 * Builds the first level, taps to play and checks that drawing is already enabled while the hidden
 * home screen is still animating out.
 */
#include <gtest/gtest.h>

#include "tests/game/flow/flow_fixture.h"

namespace {

using HomeCanvasTest = FlowFixture;

TEST_F(HomeCanvasTest, TapToPlayArmsDrawingBeforeTheHideAnimationEnds) {
    BuildFirstLevel();
    StepSeconds(1.0f);
    ASSERT_TRUE(home->IsVisible());

    home->TapToPlay();

    EXPECT_TRUE(drawLine->enabled());
    EXPECT_FALSE(home->IsVisible());
    EXPECT_TRUE(home->UiElement()->isAnimating()) << "still on its way out";
}

}  // namespace
