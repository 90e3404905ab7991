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
    for (const Case& c : {Case{"laser", 9}, Case{"saw", 10}, Case{"spikes", 10}, Case{"button", 5},
                          Case{"door", 4}, Case{"safe", 8}}) {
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
