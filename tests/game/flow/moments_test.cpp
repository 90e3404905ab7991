/*
 * Plays the short effects around a game's end and samples them frame by frame. The pop and the
 * slide start when their object is switched on, while the flash and the camera punch answer the
 * controller ending the game. Components are attached and tuned in code before the event that
 * starts them, then the checks read scale, position, alpha or field of view after stepped frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/camera_punch.h"
#include "game/flow/pop_in.h"
#include "game/flow/screen_flash.h"
#include "game/flow/slide_in.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using engine::Vector3;

// The moments around a game's end, played in the game scene built in code.
class MomentsTest : public FlowFixture {
protected:
    // Builds the level and ends the game in one go, so a test attaches its effect before calling
    // this.
    void Ended(bool iswin) {
        BuildFirstLevel();
        controller->EndGame(iswin);
    }
};

TEST_F(MomentsTest, APopGrowsPastItsSizeAndSettlesOnItEachTimeItIsSwitchedOn) {
    engine::SceneObject* marker = engine::SceneObject::Create("Marker");
    marker->transform()->SetLocalScale({0.2f, 0.4f, 0.2f});
    // Switched off before the component is added, so the SetActive(true) in the loop is what
    // starts the pop, with its settings already in place.
    marker->SetActive(false);
    PopIn* pop = marker->AddComponent<PopIn>();
    pop->seconds = 0.25f;
    pop->overshoot = 0.5f;

    // The second round would fail if the pop took its target from a scale it had itself set, such
    // as the zero it starts from.
    for (int time = 0; time < 2; ++time) {
        marker->SetActive(true);
        EXPECT_EQ(marker->transform()->localScale(), Vector3::Zero());
        float largest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            StepFrames(1);
            largest = std::max(largest, marker->transform()->localScale().y);
        }
        EXPECT_GT(largest, 0.45f) << "it overshoots";
        EXPECT_NEAR(marker->transform()->localScale().y, 0.4f, 1e-5f);
        marker->SetActive(false);
    }
}

TEST_F(MomentsTest, APanelSlidesUpIntoItsPlace) {
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({10, 20});
    panel->SetActive(false);
    panel->AddComponent<SlideIn>()->distance = 400.0f;

    panel->SetActive(true);
    // The start is the resting height less the distance, 20 - 400 = -380, and it holds before any
    // frame is stepped, so the panel never shows in its place first.
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(10, -380));
    StepSeconds(0.1f);
    EXPECT_GT(rect->anchoredPosition.y, -380.0f);
    EXPECT_LT(rect->anchoredPosition.y, 20.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(10, 20));
}

// The parameter is the iswin handed to EndGame.
class FlashTest : public MomentsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlashTest, OnlyALossFlashesTheScreenAndTheFlashFades) {
    engine::SceneObject* object = engine::SceneObject::Create("Flash");
    auto* image = object->AddComponent<engine::Image>();
    image->color.a = 0.0f;
    auto* flash = object->AddComponent<ScreenFlash>();
    flash->image = image;

    Ended(GetParam());
    StepFrames(1);
    if (GetParam()) {
        EXPECT_EQ(image->color.a, 0.0f);
        return;
    }
    EXPECT_GT(image->color.a, 0.4f);
    StepSeconds(0.4f);
    EXPECT_EQ(image->color.a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Endings, FlashTest, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "Win" : "Loss"; });

TEST_F(MomentsTest, AWinPunchesTheCameraInAndBackToItsOwnAngle) {
    camera->fieldOfView = 50.0f;
    auto* punch = camera->sceneObject()->AddComponent<CameraPunch>();
    punch->camera = camera;

    Ended(true);
    // Starts at the resting angle, so a punch that never narrows the view fails the check against
    // 47.
    float narrowest = 50.0f;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        narrowest = std::min(narrowest, camera->fieldOfView);
    }
    EXPECT_LT(narrowest, 47.0f);
    EXPECT_EQ(camera->fieldOfView, 50.0f);
}

TEST_F(MomentsTest, ARebuildDuringThePunchPutsTheViewBackAtOnce) {
    camera->fieldOfView = 50.0f;
    auto* punch = camera->sceneObject()->AddComponent<CameraPunch>();
    punch->camera = camera;

    Ended(true);
    StepFrames(8);
    // Proves the punch is still under way; otherwise the final check would pass without Retry
    // having restored anything.
    ASSERT_LT(camera->fieldOfView, 50.0f);
    controller->Retry();
    StepFrames(1);
    EXPECT_EQ(camera->fieldOfView, 50.0f);
}

}  // namespace
