#include <gtest/gtest.h>

#include <string>

#include "tests/support/command_run.h"

namespace {

using engine::test::CommandRun;
using engine::test::RunCommand;

// Each shipped hazard stands on its own in the headless runner: every type
// and reference in it resolves, and a few seconds of play log no error.
TEST(HazardPrefabs, EachLoadsAndPlaysInTheRunnerWithoutAnError) {
    struct Case {
        const char* prefab;
        int objects;
    };
    for (const Case& c : {Case{"laser", 7}, Case{"saw", 8}, Case{"spikes", 8}, Case{"button", 4},
                          Case{"door", 3}, Case{"safe", 7}}) {
        SCOPED_TRACE(c.prefab);
        const std::string file = std::string("assets/prefabs/") + c.prefab + ".json";
        const CommandRun run = RunCommand(std::string(RUNNER_PATH) + " " + file + " --frames 180");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output,
                  "[frame 0] info: Loaded " + file + ": " + std::to_string(c.objects) +
                      " objects\n[frame 180] info: Ran 180 frames, 3.00 s of game time\n");
    }
}

}  // namespace
