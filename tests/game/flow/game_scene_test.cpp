#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/scene_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/common/common_types.h"
#include "game/common/scene_constants.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"
#include "tests/support/world_fixture.h"

namespace {

std::string AssetsRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/assets";
}

// The shipped game scene, played through its own buttons on a phone-sized
// screen.
class GameSceneTest : public engine::test::WorldFixture {
protected:
    GameSceneTest() {
        RegisterSceneTypes();
        engine::Screen::SetSize(1080, 1920);
        loaded = engine::SceneLoader(assets).Load("scenes/game.json");
    }

    void Tap(engine::Vector2 at) {
        engine::Input::Feed(engine::PointerEvent::Down(at));
        StepFrames(1);
        engine::Input::Feed(engine::PointerEvent::Up(at));
        StepFrames(1);
    }
    // On a screen-space canvas world units are screen pixels.
    void TapObject(const char* id) {
        const engine::Vector3 centre = loaded->Find(id)->transform()->position();
        Tap({centre.x, centre.y});
    }

    static GameController& Controller() { return *GameController::Instance(); }
    static EndCanvas& End() { return *UIMainManager::Instance()->EndCanvas; }
    static HomeCanvas& Home() { return *UIMainManager::Instance()->HomeCanvas; }
    static bool Drawing() { return Controller().drawLine->enabled(); }
    static int LevelIndex() { return GameManager::Instance()->PlayerProfile.Level; }
    static const Level* Template(int index) { return GameManager::Instance()->levels[index].Get(); }

    const engine::DirectoryAssetSource assets{AssetsRoot()};
    std::optional<engine::LoadedScene> loaded;
};

TEST_F(GameSceneTest, LoadsWithEveryManagerAndAtLeastTwoLevels) {
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_NE(GameController::Instance(), nullptr);
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(UIMainManager::Instance(), nullptr);
    ASSERT_GE(GameManager::Instance()->levels.size(), 2u);
    for (const engine::Handle<Level>& level : GameManager::Instance()->levels) {
        EXPECT_FALSE(level->players.empty()) << level->name();
    }
    EXPECT_GT(GameManager::Instance()->config->speedplayer, 0.0f);
}

TEST_F(GameSceneTest, TapToPlayThenALossThenNextThroughTheScreensButtons) {
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    ASSERT_TRUE(Controller().level);
    EXPECT_EQ(Controller().level->colorcam, Template(0)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
    EXPECT_FALSE(Drawing());

    TapObject("home/tap");
    EXPECT_TRUE(Drawing());
    EXPECT_FALSE(Home().IsVisible());

    Controller().EndGame(false);
    EXPECT_FALSE(Drawing());
    StepSeconds(3.0f);
    ASSERT_TRUE(End().IsVisible());
    EXPECT_TRUE(End().fail->activeSelf());
    EXPECT_FALSE(End().win->activeSelf());
    StepSeconds(0.5f);

    TapObject("end/fail/next");
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_FALSE(End().IsVisible());
    StepSeconds(0.2f);
    ASSERT_TRUE(Controller().level);
    EXPECT_EQ(Controller().level->colorcam, Template(1)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
}

TEST_F(GameSceneTest, RetryOnTheWinPanelRebuildsTheSameLevel) {
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    TapObject("home/tap");
    const int firstId = Controller().level->GetInstanceID();

    Controller().EndGame(true);
    StepSeconds(3.5f);
    ASSERT_TRUE(End().win->activeSelf());
    TapObject("end/win/retry");
    StepSeconds(0.2f);

    EXPECT_EQ(LevelIndex(), 0);
    ASSERT_TRUE(Controller().level);
    EXPECT_NE(Controller().level->GetInstanceID(), firstId);
    EXPECT_EQ(Controller().level->colorcam, Template(0)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
}

// Both panels sit in the same place, so the outcome decides which panel's
// button a tap reaches.
struct EndButtonCase {
    std::string name;
    const char* button;
    bool iswin;
    int index;
};

void PrintTo(const EndButtonCase& c, std::ostream* out) {
    *out << c.button;
}

class EndButtonTest : public GameSceneTest, public ::testing::WithParamInterface<EndButtonCase> {};

TEST_P(EndButtonTest, HidesTheEndScreenAndRebuildsTheLevelItNames) {
    const EndButtonCase& c = GetParam();
    ASSERT_TRUE(loaded.has_value());
    StepSeconds(0.5f);
    TapObject("home/tap");
    const int firstId = Controller().level->GetInstanceID();
    Controller().EndGame(c.iswin);
    StepSeconds(3.5f);
    ASSERT_TRUE(End().IsVisible());

    TapObject(c.button);
    EXPECT_FALSE(End().IsVisible());
    EXPECT_EQ(LevelIndex(), c.index);
    StepSeconds(0.2f);

    ASSERT_TRUE(Controller().level);
    EXPECT_NE(Controller().level->GetInstanceID(), firstId);
    EXPECT_EQ(Controller().level->colorcam, Template(c.index)->colorcam);
    EXPECT_TRUE(Home().IsVisible());
}

INSTANTIATE_TEST_SUITE_P(WinAndFailPanels, EndButtonTest,
                         ::testing::Values(EndButtonCase{"WinRetry", "end/win/retry", true, 0},
                                           EndButtonCase{"WinNext", "end/win/next", true, 1},
                                           EndButtonCase{"FailRetry", "end/fail/retry", false, 0},
                                           EndButtonCase{"FailNext", "end/fail/next", false, 1}),
                         [](const ::testing::TestParamInfo<EndButtonCase>& test) {
                             return test.param.name;
                         });

}  // namespace
