/*
 * Steps a home screen through showing, hiding and a delayed show. Visibility flips at the call
 * itself, while the object stays active until the hide animation has played, so the two are
 * checked separately.
 */
#include <gtest/gtest.h>

#include "game/flow/home_canvas.h"
#include "tests/game/flow/screen_objects.h"
#include "tests/support/world_fixture.h"

namespace {

class BaseUITest : public engine::test::WorldFixture {
protected:
    HomeCanvas* screen = MakeScreen<HomeCanvas>("Home");
};

TEST_F(BaseUITest, ShowAndHideAnimateRatherThanSnap) {
    screen->Show();
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(screen->sceneObject()->activeSelf());
    EXPECT_TRUE(screen->UiElement()->isAnimating());

    StepSeconds(1.0f);
    screen->CloseUIElement();
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_TRUE(screen->sceneObject()->activeSelf()) << "still playing its hide animation";

    StepSeconds(1.0f);
    EXPECT_FALSE(screen->sceneObject()->activeSelf());
}

TEST_F(BaseUITest, WaitToShowShowsOnlyOnceTheWaitIsOver) {
    engine::SceneObject* runner = engine::SceneObject::Create("Runner");
    runner->AddComponent<HomeCanvas>()->StartRoutine(screen->WaitToShow(0.5f));

    StepSeconds(0.4f);
    EXPECT_FALSE(screen->IsVisible());
    // 0.4 s and 0.1 s add up to the 0.5 s wait, so the screen must show as soon as it is complete.
    StepSeconds(0.1f);
    EXPECT_TRUE(screen->IsVisible());
}

}  // namespace
