#include <gtest/gtest.h>

#include <string>

#include "tests/support/command_run.h"

namespace {

using engine::test::CommandRun;
using engine::test::RunCommand;

struct MissingManagerCase {
    const char* scene;
    const char* output;
};

// Scenes whose controller has no manager to reach, played through the
// runner: each says what is missing once, when first needed, and the game
// runs on instead of calling through the absent manager.
TEST(MissingManagers, EachIsOneErrorWhenFirstNeededAndTheGameRunsOn) {
    const MissingManagerCase cases[] = {
        {"tests/game/flow/scenes/no_game_manager.json",
         "[frame 0] info: Loaded tests/game/flow/scenes/no_game_manager.json: 9 objects\n"
         "[frame 7] error: GameController: the scene has no GameManager, so no level is built\n"
         "[frame 30] info: Ran 30 frames, 0.50 s of game time\n"},
        {"tests/game/flow/scenes/no_ui_main_manager.json",
         "[frame 0] info: Loaded tests/game/flow/scenes/no_ui_main_manager.json: 5 objects\n"
         "[frame 1] error: GameController: the scene has no UIMainManager, so no screen shows\n"
         "[frame 30] info: Ran 30 frames, 0.50 s of game time\n"},
    };
    for (const MissingManagerCase& c : cases) {
        SCOPED_TRACE(c.scene);
        const CommandRun run =
            RunCommand(std::string(RUNNER_PATH) + " " + c.scene + " --frames 30");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output, c.output);
    }
}

}  // namespace
