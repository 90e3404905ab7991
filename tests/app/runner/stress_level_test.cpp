#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "engine/physics/collider.h"
#include "engine/platform/log_capture.h"
#include "game/enemies/enemy.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"
#include "tests/game/player/project_assets.h"

namespace {

// The stress level the frame benchmark plays: its figure only means what it
// says while the level holds the crowd it is named for and its characters,
// sealed in their room, outlive the time the benchmark plays it.
class StressLevelTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    ProjectAssets assets;
    GameSession session{{"scenes/stress.json", 0, &assets}};
};

TEST_F(StressLevelTest, HoldsThirtyGuardsAndTwoHundredWallsAndNoGuardEndsTheGame) {
    ASSERT_TRUE(session.Load());
    std::string problem;
    const std::optional<InputScript> tap =
        InputScript::Parse("20 press 0 0\n21 release 0 0\n", problem);
    ASSERT_TRUE(tap) << problem;

    // A guard walks its square in 6.4 s: one lap after the tap takes every
    // cone everywhere it ever reaches.
    const ReplayOutcome outcome = session.Play(*tap, 21 + 400);

    EXPECT_EQ(outcome.Line(), "outcome: none");
    const Level* level = GameController::Instance()->level.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetComponentsInChildren<Enemy>().size(), 30u);
    int walls = 0;
    for (const engine::Collider* collider : level->GetComponentsInChildren<engine::Collider>()) {
        walls += collider->sceneObject()->layer() == 14 && !collider->isTrigger ? 1 : 0;
    }
    EXPECT_EQ(walls, 200);
}

}  // namespace
