/*
 * Replays a recorded input script on the real game scene and checks what the player would see. The
 * fixture loads both, and each test then advances the world in stages, using the script's own
 * press and release events as landmarks instead of fixed frame numbers. The stages build on one
 * another: the first release ends the tap on the home screen, the second ends the drag that draws
 * the route. The tests therefore hold only as long as the script keeps that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/session/input_script.h"
#include "app/session/scene_types.h"
#include "app/session/script_player.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/render/screen.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/transform.h"
#include "game/common/common_types.h"
#include "game/common/scene_constants.h"
#include "game/flow/game_controller.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"
#include "tests/support/world_fixture.h"

namespace {

using Kind = InputScript::Event::Kind;

// Falls back to the working directory when the variable is unset, so the tests then have to be run
// from the project's root.
std::string ProjectRoot() {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    return root != nullptr ? root : ".";
}

// The shipped route script replayed on the shipped game scene at the window
// size it was written for, without a window: a player tapping to play and
// drawing the assassin's first route.
class FirstRouteTest : public engine::test::WorldFixture {
protected:
    // Types are registered before the scene that names them is loaded. Failures here are only
    // noted, as a constructor cannot use fatal assertions; each test must assert both optionals
    // before the helpers dereference the script.
    FirstRouteTest() {
        RegisterSceneTypes();
        engine::Screen::SetSize(720, 1280);
        std::string problem;
        script = InputScript::Load(ProjectRoot() + "/assets/scripts/first_route.txt", problem);
        EXPECT_TRUE(script.has_value()) << problem;
        loaded = engine::SceneLoader(assets).Load("scenes/game.json");
    }

    // Steps through `frame`, feeding each frame's events as the window does.
    void PlayThrough(int frame) {
        const ScriptPlayer player(*script);
        while (world.frameCount() < frame) {
            // Feeds the events of the frame about to run: at frame count 0 it feeds frame 1, then
            // steps. Calls continue from the world's current frame, and a target already reached
            // does nothing.
            player.Feed(world.frameCount() + 1);
            world.Step();
        }
    }
    // The frame of the script's `count`-th event of `kind`, counted from 1.
    int FrameOf(Kind kind, int count) const {
        for (const InputScript::Event& event : script->events()) {
            // The count drops only on a matching kind: for the second Up, the first match leaves 1
            // and the second reaches 0.
            if (event.kind == kind && --count == 0) {
                return event.frame;
            }
        }
        ADD_FAILURE() << "the script has too few events of that kind";
        return 0;
    }
    static Player* Assassin() {
        for (const engine::Handle<Player>& player : GameController::Instance()->level->players) {
            if (player->PlayerType == PlayerType::Assassin) {
                return player.Get();
            }
        }
        return nullptr;
    }

    // Initialised before the constructor body runs, which loads the scene from it.
    const engine::DirectoryAssetSource assets{ProjectRoot() + "/assets"};
    std::optional<InputScript> script;
    std::optional<engine::LoadedScene> loaded;
};

TEST_F(FirstRouteTest, TapsToPlayThenTheAssassinWalksTheDrawnRouteToItsEnd) {
    ASSERT_TRUE(script.has_value());
    ASSERT_TRUE(loaded.has_value());

    PlayThrough(FrameOf(Kind::Up, 1));
    EXPECT_TRUE(GameController::Instance()->drawLine->enabled());
    EXPECT_FALSE(UIMainManager::Instance()->HomeCanvas->IsVisible());
    Player* assassin = Assassin();
    ASSERT_NE(assassin, nullptr);
    const engine::Vector3 home = assassin->transform()->position();

    PlayThrough(FrameOf(Kind::Up, 2));
    const std::vector<engine::Vector3> route = assassin->path;
    // Fatal, because front and back below need a route that is not empty.
    ASSERT_GE(route.size(), 5u) << "the drag should start on the assassin and cross the floor";
    EXPECT_EQ(route.front(), home);
    EXPECT_GT(engine::Vector3::Distance(route.front(), route.back()), 5.0f);

    // Thirty frames after the release the walk must be under way: clear of both ends, so neither a
    // character that never left nor one that jumped to the end passes.
    PlayThrough(FrameOf(Kind::Up, 2) + 30);
    const engine::Vector3 walking = assassin->transform()->position();
    EXPECT_GT(engine::Vector3::Distance(walking, home), 0.5f);
    EXPECT_GT(engine::Vector3::Distance(walking, route.back()), 0.5f);

    PlayThrough(script->lastFrame());
    EXPECT_LT(engine::Vector3::Distance(assassin->transform()->position(), route.back()), 0.05f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The trail stands for the route being drawn, so while the finger is still
// down it reaches back to the press, however long the drag has taken.
TEST_F(FirstRouteTest, WhileDrawingTheTrailShowsTheWholeRouteFromThePress) {
    ASSERT_TRUE(script.has_value());
    ASSERT_TRUE(loaded.has_value());
    PlayThrough(FrameOf(Kind::Up, 1));
    const Player* assassin = Assassin();
    ASSERT_NE(assassin, nullptr);
    const engine::Vector3 home = assassin->transform()->position();
    // Makes sure the drag is long enough to matter: a trail that dropped its points with age could
    // still pass on a short one.
    ASSERT_GT(FrameOf(Kind::Up, 2) - FrameOf(Kind::Down, 2), 60) << "the drag lasts over a second";

    // One frame before the release, so the finger is still down and the route is not yet finished.
    PlayThrough(FrameOf(Kind::Up, 2) - 1);
    const engine::TrailRenderer& trail = *GameController::Instance()->drawLine->trail;
    ASSERT_GE(trail.positionCount(), 2);
    const engine::Vector3 first = trail.GetPosition(0);
    // Only x and z must match the start; the height is compared separately because the trail is
    // raised.
    EXPECT_NEAR(first.x, home.x, 1e-4f);
    EXPECT_NEAR(first.z, home.z, 1e-4f);
    EXPECT_GT(first.y, home.y) << "the trail floats over the floor from its first point";
    EXPECT_GT(engine::Vector3::Distance(first, trail.GetPosition(trail.positionCount() - 1)), 5.0f);
}

}  // namespace
