/*
 * Starts the runner with HOME and XDG_DATA_HOME both pointing at a temporary folder, then looks at
 * its exit code, its output and the files it left there. The fixture makes that folder empty
 * before a test's body and deletes it afterwards, so a file found in it comes from the test or
 * from a run it started.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/command_run.h"

namespace {

using engine::test::CommandRun;
using engine::test::RunCommand;

// A home and a data folder of the test's own, for the runner to find.
class RunnerProfileTest : public ::testing::Test {
protected:
    // The process id and the test's name keep folders apart when tests run side by side. Clearing
    // first matters because a process id can come round again.
    RunnerProfileTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("runner_profile_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~RunnerProfileTest() override { std::filesystem::remove_all(folder_); }

    CommandRun Run(const std::string& arguments) const {
        return RunCommand("env HOME=" + folder_.string() + " XDG_DATA_HOME=" + folder_.string() +
                          " " + std::string(RUNNER_PATH) + " " + arguments);
    }
    std::string Profile() const { return (folder_ / "profile.json").string(); }
    // A file that cannot be opened reads as an empty string, so a profile that was never written
    // fails the search in it.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder_;
};

TEST_F(RunnerProfileTest, KeepsNoProfileUnlessTold) {
    const CommandRun run = Run("assets/scenes/game.json --frames 30");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

// A profile changes where play starts, never how a replay plays.
TEST_F(RunnerProfileTest, AReplayEndsInTheSameFrameWithAProfileAndSavesItsWin) {
    const std::string replay =
        "assets/scenes/game.json --level 1 --replay tests/levels/level_01_win.txt";
    const CommandRun alone = Run(replay);
    const CommandRun kept = Run(replay + " --profile " + Profile());
    ASSERT_EQ(alone.exitCode, 0) << alone.output;
    ASSERT_EQ(kept.exitCode, 0) << kept.output;
    // Equal output means that keeping a profile may not add even one line to the log.
    EXPECT_EQ(kept.output, alone.output);
    // Levels are stored counting from 0, so winning --level 1 is saved as 0. The match includes
    // the file's line breaks and indentation.
    EXPECT_NE(Read(Profile()).find("\"WonLevels\": [\n    0\n  ]"), std::string::npos)
        << Read(Profile());
}

TEST_F(RunnerProfileTest, ABadProfileIsReportedAndSetAsideAndTheRunGoesOn) {
    // The unnamed stream closes at the end of this statement, so the runner finds the text on
    // disk. It is 23 bytes long, the number the warning gives.
    std::ofstream(Profile()) << "{\"format\": 1, \"Level\": ";
    const CommandRun run = Run("assets/scenes/game.json --frames 30 --profile " + Profile());
    EXPECT_EQ(run.exitCode, 0);
    // Read with the scene, so said on standard error as the load's own lines are.
    EXPECT_EQ(run.output.rfind("[warning] " + Profile() +
                                   ": cut short after byte 23, starting from the first level\n",
                               0),
              0u)
        << run.output;
    EXPECT_EQ(Read(Profile() + ".bad"), "{\"format\": 1, \"Level\": ");
    EXPECT_NE(Read(Profile()).find("\"format\": 1"), std::string::npos);
}

}  // namespace
