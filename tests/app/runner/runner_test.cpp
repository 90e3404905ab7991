#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/command_run.h"

namespace {

using engine::test::CommandRun;
using engine::test::RunCommand;

CommandRun RunRunner(const std::string& arguments) {
    return RunCommand(std::string(RUNNER_PATH) + " " + arguments);
}

TEST(RunnerTest, LoadsTheDemoSceneAndStepsTheFramesAsked) {
    const CommandRun run = RunRunner("assets/scenes/demo.json --frames 30 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output,
              "[frame 0] info: Loaded assets/scenes/demo.json: 6 objects\n"
              "[frame 30] info: Ran 30 frames, 0.50 s of game time\n");
}

TEST(RunnerTest, StepsTenSecondsByDefault) {
    const CommandRun run = RunRunner("assets/scenes/demo.json");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[frame 600] info: Ran 600 frames, 10.00 s of game time\n"),
              std::string::npos)
        << run.output;
}

// Component types register themselves from static objects; a library linked
// as a plain archive loses them wherever no code names the type.
TEST(RunnerTest, SceneFilesCanNameTheLibrarysComponents) {
    const CommandRun run =
        RunRunner("tests/app/runner/fixtures/library_components.json --frames 2");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
}

TEST(RunnerTest, ALoadErrorIsPrintedAndExitsWithOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"assets/scenes/none.json",
         "[frame 0] error: assets/scenes/none.json: there is no such file\n"},
        {"tests/app/runner/fixtures/unknown_component.json",
         "[frame 0] error: tests/app/runner/fixtures/unknown_component.json: object \"guard\", "
         "component \"Gaurd\": expected a registered component type, found an unknown one\n"},
        // Poses that once overflowed the physics tree's build.
        {"tests/app/runner/fixtures/far_out.json",
         "[frame 0] error: tests/app/runner/fixtures/far_out.json: object \"far\", field "
         "\"position\": expected a position within 1000000 of the origin on each axis once its "
         "parents are applied, found [-1.8e+38, 0, 0]\n"},
        {"tests/app/runner/fixtures/scaled_parent_and_child.json",
         "[frame 0] error: tests/app/runner/fixtures/scaled_parent_and_child.json: object "
         "\"giant\", field \"scale\": expected a scale of at most 1000000 on each axis once its "
         "parents' are applied, found [1e+37, 1e+37, 1e+37]\n"},
        // The path is taken as given, never with ".json" added.
        {"README.md", "[frame 0] error: README.md: expected a scene file ending in .json\n"},
        {"assets/scenes", "[frame 0] error: assets/scenes: is a folder, not a scene file\n"},
    };
    for (const auto& [scene, output] : cases) {
        const CommandRun run = RunRunner(scene);
        EXPECT_EQ(run.exitCode, 1) << scene;
        EXPECT_EQ(run.output, output);
    }
}

TEST(RunnerTest, AFolderNamedLikeASceneFileIsSaidToBeAFolder) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "runner_test" / "d.json";
    std::filesystem::create_directories(folder);
    const CommandRun run = RunRunner(folder.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              "[frame 0] error: " + folder.generic_string() + ": is a folder, not a scene file\n");
    std::filesystem::remove_all(folder.parent_path());
}

TEST(RunnerTest, BadArgumentsPrintTheUsageAndExitWithTwo) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "no scene file given"},
        {"''", "expected a scene file, found an empty path"},
        {"a.json b.json", "unexpected argument \"b.json\""},
        {"a.json --fast", "unexpected argument \"--fast\""},
        {"a.json --frames", "--frames needs a value"},
        {"a.json --frames ten", "--frames takes a whole number of frames, 0 or more, not \"ten\""},
        {"a.json --frames -1", "--frames takes a whole number of frames, 0 or more, not \"-1\""},
        {"a.json --seed 4294967296",
         "--seed takes a whole number from 0 to 4294967295, not \"4294967296\""},
    };
    for (const auto& [arguments, problem] : cases) {
        const CommandRun run = RunRunner(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.output,
                  "runner: " + problem + "\nusage: runner <scene.json> [--frames N] [--seed S]\n");
    }
}

}  // namespace
