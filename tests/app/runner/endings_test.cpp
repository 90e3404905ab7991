#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "app/session/replay_outcome.h"
#include "engine/math/quaternion.h"
#include "engine/render/animator.h"
#include "game/common/animator_paramater.h"
#include "game/enemies/enemy.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/hazards/door_safe.h"
#include "game/player/player.h"
#include "tests/game/player/project_assets.h"

namespace {

// Rooms where two endings race, built from the shipped prefabs and played in
// the shipped game scene with its real screens. The thief's walk (4 units a
// second) reaches the safe's button a fifth of a second after it starts.
constexpr const char* kFloor = R"(
    { "id": "floor", "parent": "level", "layer": 10, "position": [0, -0.1, 0],
      "scale": [8, 0.2, 12], "components": [ { "type": "BoxCollider" } ] })";

// The thief steps on the safe's button and walks on into a laser half a
// second later, while the safe is still giving.
const std::string kDeathDuringOpening = std::string(R"({ "format": 1, "objects": [
    { "id": "level", "components": [ { "type": "Level", "goal": "Rob the safe",
        "players": [ { "ref": "thief" } ] } ] },)") +
                                        kFloor + R"(,
    { "id": "thief", "parent": "level", "prefab": "prefabs/thief", "position": [0, 0, -3] },
    { "id": "button", "parent": "level", "prefab": "prefabs/safe_button", "position": [0, 0, -1],
      "overrides": { "TrapButton": { "traps": [ { "ref": "safe" } ] } } },
    { "id": "laser", "parent": "level", "prefab": "prefabs/laser", "position": [0, 0, 0.5] },
    { "id": "safe", "parent": "level", "prefab": "prefabs/safe", "position": [0, 0, 3] } ] })";

// The thief steps on the safe's button; a moment later the worker walks into
// a guard's cone, and the safe gives while the guard still aims.
const std::string kOpeningDuringAim = std::string(R"({ "format": 1, "objects": [
    { "id": "level", "components": [ { "type": "Level", "goal": "Rob the safe",
        "players": [ { "ref": "thief" }, { "ref": "worker" } ] } ] },)") +
                                      kFloor + R"(,
    { "id": "thief", "parent": "level", "prefab": "prefabs/thief", "position": [-2, 0, -3] },
    { "id": "worker", "parent": "level", "prefab": "prefabs/worker", "position": [2, 0, -3] },
    { "id": "button", "parent": "level", "prefab": "prefabs/safe_button", "position": [-2, 0, -1],
      "overrides": { "TrapButton": { "traps": [ { "ref": "safe" } ] } } },
    { "id": "safe", "parent": "level", "prefab": "prefabs/safe", "position": [-2, 0, 3] },
    { "id": "guard", "parent": "level", "prefab": "prefabs/guard", "rotation": [0, 180, 0],
      "overrides": { "TweenPath": { "waypoints": [ [2, 0, 2] ] } } } ] })";

// Tap to play, then the thief's route from (x, -3) north to the safe's button
// (or past it into the laser), released at frame 60.
std::string ThiefRoute(float x, float endZ) {
    std::ostringstream script;
    script << "20 press 0 0\n22 release 0 0\n";
    script << "40 press " << x << " -3\n";
    for (int i = 1; i <= 10; ++i) {
        script << 40 + 2 * i << " drag " << x << " " << -3.0f + (endZ + 3.0f) * i / 10.0f << "\n";
    }
    script << "60 release " << x << " " << endZ << "\n";
    return script.str();
}

// The worker's route north into the guard's cone, released at frame 80.
constexpr const char* kWorkerRoute =
    "64 press 2 -3\n66 drag 2 -2.5\n68 drag 2 -2\n70 drag 2 -1.5\n72 drag 2 -1\n"
    "74 drag 2 -0.5\n76 drag 2 0\n80 release 2 0\n";

struct EndingCase {
    std::string name;
    std::string level;
    std::string script;
    ReplayOutcome::Result result;
    // Seconds after the end at which the corner restart button is tapped;
    // negative for never.
    float restartAfter;
    // The end screen's panel showing five seconds after the end: "win",
    // "fail", or "" for none.
    std::string panel;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << c.name;
}

class EndingTest : public ::testing::TestWithParam<EndingCase> {
protected:
    static constexpr int kFiveSeconds = 300;

    EndingTest() {
        GameSession::RegisterTypes();
        assets.Set("levels/ending.json", GetParam().level);
        assets.Set("scenes/endings.json", GameSceneWithOneLevel("levels/ending"));
    }

    // The shipped game scene, its screens and managers, playing one level.
    std::string GameSceneWithOneLevel(const std::string& level) const {
        std::string scene = assets.Read("scenes/game.json").value_or("");
        const std::size_t first = scene.find("\"levels\": [");
        const std::size_t last = scene.find(']', first);
        EXPECT_NE(last, std::string::npos);
        scene.replace(first, last - first + 1,
                      "\"levels\": [ { \"asset\": \"" + level + "\", \"component\": \"Level\" } ]");
        return scene;
    }

    static InputScript Script(const std::string& text) {
        std::string problem;
        std::optional<InputScript> script = InputScript::Parse(text, problem);
        EXPECT_TRUE(script.has_value()) << problem;
        return script.value_or(InputScript());
    }

    // The corner restart button, tapped in the frame after `frame`: it sits
    // 120 x 110 reference pixels from the top left of a 1080 x 1920 canvas,
    // two thirds of the runner's 720 x 1280 screen.
    static InputScript RestartTapAt(int frame) {
        return Script(std::to_string(frame) + " down 80 1207\n" + std::to_string(frame + 1) +
                      " up 80 1207\n");
    }

    // What the end screen shows, as the page reports it.
    static std::string PanelShowing() {
        const EndCanvas& end = *UIMainManager::Instance()->EndCanvas;
        if (!end.IsVisible()) {
            return "";
        }
        if (end.win->activeInHierarchy()) {
            return "win";
        }
        return end.fail->activeInHierarchy() ? "fail" : "";
    }

    static Player* Character(const std::string& name) {
        for (const engine::Handle<Player>& player : GameController::Instance()->level->players) {
            if (player->name() == name) {
                return player.Get();
            }
        }
        return nullptr;
    }

    ProjectAssets assets;
};

TEST_P(EndingTest, TheOutcomeLineIsThePanelLeftShowing) {
    const EndingCase& c = GetParam();
    GameSession session({"scenes/endings.json", 0, &assets});
    ASSERT_TRUE(session.Load());
    int ends = 0;
    GameController::Instance()->onEndGame.Subscribe([&ends](bool) { ++ends; });

    const ReplayOutcome outcome = session.Play(Script(c.script), 600);
    ASSERT_EQ(outcome.result, c.result) << outcome.Line();
    const int builtAt = GameController::Instance()->level->GetInstanceID();

    // Play on, as the window does after the runner would have stopped.
    const int restartFrame = outcome.frame + static_cast<int>(c.restartAfter * 60.0f);
    const InputScript after = c.restartAfter >= 0.0f ? RestartTapAt(restartFrame) : InputScript();
    for (int frame = 0; frame < kFiveSeconds; ++frame) {
        session.Step(after);
    }
    EXPECT_EQ(ends, 1) << "a decided game never ends a second time";

    EXPECT_EQ(PanelShowing(), c.panel);
    const GameController& controller = *GameController::Instance();
    if (c.restartAfter >= 0.0f) {
        ASSERT_TRUE(controller.level);
        EXPECT_NE(controller.level->GetInstanceID(), builtAt) << "the restart built a new level";
        EXPECT_TRUE(UIMainManager::Instance()->HomeCanvas->IsVisible());
        EXPECT_FALSE(controller.isGameOver());
        return;
    }
    // The tableau agrees: every character dances, the winners alive.
    for (const engine::Handle<Player>& player : controller.level->players) {
        EXPECT_TRUE(player->animator->HasReceived(AnimatorParamater::Dance)) << player->name();
    }
    const DoorSafe* safe = controller.level->GetComponentInChildren<DoorSafe>();
    ASSERT_NE(safe, nullptr);
    const bool opened = safe->door->localRotation() != engine::Quaternion::Identity();
    EXPECT_EQ(opened, c.result == ReplayOutcome::Result::Won);
    if (Player* worker = Character("worker")) {
        EXPECT_FALSE(worker->animator->HasReceived(AnimatorParamater::Die))
            << "the guard aiming at the worker when the safe gave never shot";
        const Enemy* guard = controller.level->GetComponentInChildren<Enemy>();
        ASSERT_NE(guard, nullptr);
        EXPECT_TRUE(guard->animator->HasReceived(AnimatorParamater::Attack))
            << "the worker was seen before the win";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Races, EndingTest,
    ::testing::Values(EndingCase{"ADeathWhileTheSafeGivesLoses", kDeathDuringOpening,
                                 ThiefRoute(0.0f, 1.5f), ReplayOutcome::Result::Lost, -1.0f,
                                 "fail"},
                      EndingCase{"TheSafeGivingWhileAGuardAimsWins", kOpeningDuringAim,
                                 ThiefRoute(-2.0f, -1.0f) + kWorkerRoute,
                                 ReplayOutcome::Result::Won, -1.0f, "win"},
                      EndingCase{"ARestartDuringTheWaitLeavesNoPanel", kDeathDuringOpening,
                                 ThiefRoute(0.0f, 1.5f), ReplayOutcome::Result::Lost, 1.0f, ""},
                      EndingCase{"ARestartDuringTheWaitAfterAWinLeavesNoPanel", kOpeningDuringAim,
                                 ThiefRoute(-2.0f, -1.0f) + kWorkerRoute,
                                 ReplayOutcome::Result::Won, 2.5f, ""}),
    [](const ::testing::TestParamInfo<EndingCase>& test) { return test.param.name; });

}  // namespace
