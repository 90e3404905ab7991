/*
 * Loads the shipped game scene from disk and checks how the touch hand behaves in it, once with
 * its setting left alone and once switched on. The fixture registers the scene types, clears input
 * and sizes the screen; Load then builds the scene and waits for the home screen. Tap sends the
 * press and release whose effect on the hand and the home screen the tests compare.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/session/scene_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "game/flow/home_canvas.h"
#include "game/flow/ui_main_manager.h"
#include "game/tutorial/hand_controller.h"
#include "tests/support/world_fixture.h"

namespace {

std::string AssetsRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/assets";
}

// The hand canvas of the shipped game scene, with its drawn pictures.
class GameSceneHandTest : public engine::test::WorldFixture {
protected:
    GameSceneHandTest() {
        RegisterSceneTypes();
        engine::Input::Reset();
        engine::Screen::SetSize(1080, 1920);
    }

    void Load() {
        loaded = engine::SceneLoader(assets).Load("scenes/game.json");
        ASSERT_TRUE(loaded.has_value());
        StepSeconds(0.5f);
        ASSERT_TRUE(HomeShown());
    }
    static bool HomeShown() { return UIMainManager::Instance()->HomeCanvas->IsVisible(); }
    bool HandShown() const { return loaded->Find("hand_canvas/hand")->activeSelf(); }
    void Tap(engine::Vector2 at) {
        engine::Input::Feed(engine::PointerEvent::Down(at));
        // The press gets a frame of its own, so the scene sees the finger down before it sees it
        // lifted.
        StepFrames(1);
        engine::Input::Feed(engine::PointerEvent::Up(at));
        StepFrames(1);
    }

    const engine::DirectoryAssetSource assets{AssetsRoot()};
    std::optional<engine::LoadedScene> loaded;
};

TEST_F(GameSceneHandTest, TheHandIsOffUnlessAHostSwitchesItOn) {
    Load();
    // Shows that the hand is in the scene, so a hidden hand below is due to its setting and not to
    // its absence.
    ASSERT_NE(HandController::Instance(), nullptr);
    EXPECT_FALSE(HandShown());
    Tap({540, 960});
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(HomeShown());
}

// Switched on, the hand shows its fingertip on the touch, and the home
// screen still takes the tap through it.
TEST_F(GameSceneHandTest, SwitchedOnItShowsOnTouchesWithoutTakingThem) {
    HandController::Settings().isShowHand = true;
    Load();
    Tap({540, 960});
    EXPECT_TRUE(HandShown());
    EXPECT_FALSE(HomeShown());
    const engine::Image& picture =
        *loaded->Find("hand_canvas/hand/picture")->GetComponent<engine::Image>();
    ASSERT_NE(picture.sprite(), nullptr);
    EXPECT_EQ(picture.sprite()->texture()->width(), 192);
    // A pivot is a fraction of the picture's size: 64 of 192 pixels is 0.333 and 244 of 256 is
    // 0.953.
    EXPECT_NEAR(picture.rectTransform()->pivot.x, 64.0f / 192.0f, 1e-5f);
    EXPECT_NEAR(picture.rectTransform()->pivot.y, 244.0f / 256.0f, 1e-5f);
    StepSeconds(1.0f);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
