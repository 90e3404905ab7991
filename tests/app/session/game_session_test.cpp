#include "app/session/game_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/log_capture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/common/die_type.h"
#include "game/flow/game_controller.h"
#include "game/player/player.h"
#include "tests/game/player/project_assets.h"

namespace {

// Stands in for what ends games in real levels (the safe, a guard's shot):
// once a character comes within reach it wins the game, or kills the
// character, which loses it. It notes the frame it acted in.
class Finish : public engine::Behaviour {
public:
    bool win = true;
    int firedAt = 0;

protected:
    void Update() override {
        if (firedAt != 0) {
            return;
        }
        for (Player* player : engine::Object::FindObjectsOfType<Player>()) {
            if (engine::Vector3::Distance(player->transform()->position(),
                                          transform()->position()) < 0.5f) {
                firedAt = engine::World::Current().frameCount();
                if (win) {
                    GameController::Instance()->EndGame(true);
                } else {
                    player->Die(DieType::Bullet);
                }
                return;
            }
        }
    }
};

// A room seen from above: the thief at the origin and a finish 4 units north
// of it, which wins in level 1 and kills in level 2. The home screen's
// full-screen button starts play, as in the game.
class GameSessionTest : public ::testing::Test {
protected:
    static constexpr const char* kLevel = R"({ "format": 1, "objects": [
        { "id": "room", "components": [ { "type": "Level", "players": [ { "ref": "thief" } ] } ] },
        { "id": "thief", "parent": "room", "prefab": "prefabs/thief" },
        { "id": "finish", "parent": "room", "position": [0, 0, 4],
          "components": [ { "type": "Finish", "win": WIN } ] } ] })";

    GameSessionTest() {
        GameSession::RegisterTypes();
        engine::RegisterComponent<Finish>("Finish",
                                          [](auto& type) { type.Field("win", &Finish::win); });
        for (const auto& [name, win] : {std::pair{"win", "true"}, std::pair{"lose", "false"}}) {
            std::string level = kLevel;
            level.replace(level.find("WIN"), 3, win);
            assets.Set(std::string("levels/") + name + ".json", level);
        }
        assets.Set("data/replay_config.json", R"({ "format": 1, "objects": [
            { "id": "config", "components": [ { "type": "Config", "speedplayer": 4 } ] } ] })");
        assets.Set("scenes/replay.json", R"({ "format": 1, "objects": [
            { "id": "camera", "tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
              "components": [ { "type": "Camera", "fieldOfView": 60 } ] },
            { "id": "floor", "layer": 10, "position": [0, -0.5, 0],
              "components": [ { "type": "BoxCollider", "size": [10, 1, 20] } ] },
            { "id": "manager", "components": [ { "type": "GameManager",
                "config": { "asset": "data/replay_config", "component": "Config" },
                "levels": [ { "asset": "levels/win", "component": "Level" },
                            { "asset": "levels/lose", "component": "Level" } ] } ] },
            { "id": "draw", "components": [ { "type": "DrawLine", "trail": { "ref": "draw" } },
                                            { "type": "TrailRenderer" } ] },
            { "id": "canvas", "layer": 5, "components": [ { "type": "RectTransform" },
                { "type": "Canvas", "referenceResolution": [1080, 1920] } ] },
            { "id": "home", "parent": "canvas", "layer": 5, "components": [
                { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1] },
                { "type": "UIElement" }, { "type": "HomeCanvas", "uiElement": { "ref": "home" } },
                { "type": "Image" },
                { "type": "Button", "onClick": [ { "target": { "ref": "home",
                    "component": "HomeCanvas" }, "operation": "TapToPlay" } ] } ] },
            { "id": "end", "components": [ { "type": "UIElement" },
                { "type": "EndCanvas", "uiElement": { "ref": "end" },
                  "win": { "ref": "end/win" }, "fail": { "ref": "end/fail" } } ] },
            { "id": "end/win", "parent": "end" },
            { "id": "end/fail", "parent": "end" },
            { "id": "ui", "components": [ { "type": "UIMainManager",
                "background": { "ref": "end" }, "HomeCanvas": { "ref": "home" },
                "EndCanvas": { "ref": "end" } } ] },
            { "id": "controller", "components": [ { "type": "GameController",
                "drawLine": { "ref": "draw" } } ] } ] })");
    }

    bool Load() { return session.Load(); }

    static InputScript Script(const std::string& text) {
        std::string problem;
        std::optional<InputScript> script = InputScript::Parse(text, problem);
        EXPECT_TRUE(script.has_value()) << problem;
        return script.value_or(InputScript());
    }

    static int FinishFiredAt() {
        for (const Finish* finish : engine::Object::FindObjectsOfType<Finish>()) {
            return finish->firedAt;
        }
        return 0;
    }

    // A tap on the home screen, then the thief's route up to the finish.
    static constexpr const char* kWalkToFinish =
        "20 down 360 640\n"
        "21 up 360 640\n"
        "30 press 0 0\n"
        "31 drag 0 2\n"
        "32 drag 0 4\n"
        "33 release 0 4\n";

    engine::LogCapture log;
    ProjectAssets assets;
    GameSession session{{"scenes/replay.json", 0, &assets}};
};

struct OutcomeCase {
    int level;
    ReplayOutcome::Result result;
};

class ReplayOutcomeTest : public GameSessionTest,
                          public ::testing::WithParamInterface<OutcomeCase> {};

// The walk takes a second, so the end comes about sixty frames after the
// release; the run stops in that very frame.
TEST_P(ReplayOutcomeTest, TheOutcomeIsTheGamesEndAndTheFrameItCameIn) {
    ASSERT_TRUE(Load());
    std::string problem;
    ASSERT_TRUE(session.ChooseLevel(GetParam().level, problem)) << problem;

    const ReplayOutcome outcome = session.Play(Script(kWalkToFinish), 1000);

    EXPECT_EQ(outcome.result, GetParam().result);
    EXPECT_EQ(outcome.frame, FinishFiredAt());
    EXPECT_GT(outcome.frame, 80);
    EXPECT_LT(outcome.frame, 110);
    EXPECT_EQ(session.world().frameCount(), outcome.frame);
    EXPECT_EQ(session.outcome(), outcome);
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplayOutcomeTest,
                         ::testing::Values(OutcomeCase{1, ReplayOutcome::Result::Won},
                                           OutcomeCase{2, ReplayOutcome::Result::Lost}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& run) {
                             return run.param.result == ReplayOutcome::Result::Won ? "Won" : "Lost";
                         });

TEST_F(GameSessionTest, WithoutAnEndTheRunStopsAfterItsFramesWithNoOutcome) {
    ASSERT_TRUE(Load());
    // The route goes south, away from the finish.
    const InputScript script =
        Script("20 down 360 640\n21 up 360 640\n30 press 0 0\n31 drag 0 -3\n32 release 0 -3\n");

    const ReplayOutcome outcome = session.Play(script, GameSession::DefaultFrames(script));

    EXPECT_EQ(outcome, ReplayOutcome{});
    EXPECT_EQ(outcome.Line(), "outcome: none");
    EXPECT_EQ(session.world().frameCount(), 32 + 600);
    EXPECT_EQ(FinishFiredAt(), 0);
}

// Without the tap, drawing is never switched on and the route never drawn.
TEST_F(GameSessionTest, ARouteDrawnBeforeTheTapToPlayDoesNothing) {
    ASSERT_TRUE(Load());
    const InputScript script = Script("30 press 0 0\n31 drag 0 2\n32 drag 0 4\n33 release 0 4\n");
    EXPECT_EQ(session.Play(script, 300).result, ReplayOutcome::Result::None);
}

TEST_F(GameSessionTest, OnlyLevelsTheSceneHasCanBeChosen) {
    ASSERT_TRUE(Load());
    std::string problem;
    EXPECT_FALSE(session.ChooseLevel(3, problem));
    EXPECT_EQ(problem, "the scene has levels 1 to 2");
    EXPECT_FALSE(session.ChooseLevel(0, problem));
    EXPECT_EQ(problem, "the scene has levels 1 to 2");
}

// A restart plays the same game from its start in a fresh world: the same
// level, the same outcome in the same frame.
TEST_F(GameSessionTest, ARestartPlaysTheSameGameAgainAtTheChosenLevel) {
    ASSERT_TRUE(Load());
    std::string problem;
    ASSERT_TRUE(session.ChooseLevel(2, problem)) << problem;
    const ReplayOutcome first = session.Play(Script(kWalkToFinish), 1000);
    ASSERT_EQ(first.result, ReplayOutcome::Result::Lost);

    ASSERT_TRUE(session.Restart());
    EXPECT_EQ(session.outcome(), ReplayOutcome{});
    EXPECT_EQ(session.world().frameCount(), 0);
    EXPECT_EQ(session.Play(Script(kWalkToFinish), 1000), first);
}

// The solver reads a scene once and plays it headless in many sessions:
// each such game must be the game of a session that reads its files and
// draws, to the frame, however often it is begun.
TEST_F(GameSessionTest, AHeadlessSessionOfAPreparedScenePlaysTheSameGameAsOneThatReads) {
    ASSERT_TRUE(Load());
    std::string problem;
    ASSERT_TRUE(session.ChooseLevel(2, problem)) << problem;
    const ReplayOutcome drawn = session.Play(Script(kWalkToFinish), 1000);
    ASSERT_EQ(drawn.result, ReplayOutcome::Result::Lost);

    GameSession::Options options{"scenes/replay.json", 0, &assets};
    options.prepared = session.PrepareScene();
    ASSERT_NE(options.prepared, nullptr);
    options.output = engine::RenderSystem::Output::Headless;
    GameSession headless(options);
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(headless.Restart());
        ASSERT_TRUE(headless.ChooseLevel(2, problem)) << problem;
        EXPECT_EQ(headless.Play(Script(kWalkToFinish), 1000), drawn) << "game " << game;
        EXPECT_TRUE(headless.world().System<engine::RenderSystem>().lastFrame().overlay.empty())
            << "a headless game gathers nothing to draw";
    }
}

TEST_F(GameSessionTest, AScenePreparedFromABrokenFileIsNoneWithItsOneError) {
    assets.Set("scenes/broken.json", R"({ "format": 1, "objects": [ { "id": 3 } ] })");
    GameSession broken({"scenes/broken.json", 0, &assets});
    EXPECT_EQ(broken.PrepareScene(), nullptr);
    EXPECT_EQ(log.Entries().size(), 1u);
}

// A replay may ask for no more than an hour of play, so the default run
// ends within an hour and ten seconds of it.
TEST(GameSessionFramesTest, ByDefaultARunGoesTenSecondsPastTheLastEvent) {
    std::string problem;
    const auto frames = [&problem](const std::string& text) {
        const std::optional<InputScript> script = InputScript::Parse(text, problem);
        EXPECT_TRUE(script.has_value()) << problem;
        return script ? GameSession::DefaultFrames(*script) : -1;
    };
    EXPECT_EQ(frames(""), 600);
    EXPECT_EQ(frames("5 press 0 0\n90 release 0 0\n"), 690);
    EXPECT_EQ(frames("216000 press 0 0\n"), 216600);
}

TEST(ReplayOutcomeLineTest, SaysHowAndWhenTheGameEnded) {
    using Result = ReplayOutcome::Result;
    EXPECT_EQ((ReplayOutcome{Result::Won, 212}).Line(), "outcome: won at frame 212");
    EXPECT_EQ((ReplayOutcome{Result::Lost, 9}).Line(), "outcome: lost at frame 9");
    EXPECT_EQ(ReplayOutcome{}.Line(), "outcome: none");
}

}  // namespace
