/*
 * Tests the solver at two levels: as a class called in this process, and as the built program run
 * through a command line. The class tests compare searches on different thread counts and the
 * reasons for a failed opening. The program tests read exit codes and printed text, and pass a
 * replay file from the solver to the runner. Both kinds take their levels from the same scene
 * file.
 */
#include "app/solver/solver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/solver/surveyed_level.h"
#include "tests/support/command_run.h"

namespace {

using engine::test::RunCommand;

// Returns null after a recorded failure, so callers must still check the pointer before using it.
std::unique_ptr<Solver> Open(int level, int jobs) {
    Solver::Trouble trouble = Solver::Trouble::None;
    std::string problem;
    std::unique_ptr<Solver> solver =
        Solver::Open(SurveyedLevel::Scene(), level, jobs, trouble, problem);
    EXPECT_NE(solver, nullptr) << problem;
    return solver;
}

class SolverTest : public ::testing::Test {
protected:
    SolverTest() {
        // Log lines are swallowed while a test runs, and the destructor hands back an empty sink
        // so that later tests don't inherit this one.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~SolverTest() override { engine::Log::SetSink({}); }
};

// The games of a batch are learnt from in the order proposed, so the same
// seed finds the same plan after the same tries however many threads play.
TEST_F(SolverTest, ASeedFindsTheSamePlanOnOneThreadAsOnThree) {
    std::vector<std::string> found;
    for (const int jobs : {1, 3}) {
        const std::unique_ptr<Solver> solver = Open(4, jobs);
        ASSERT_NE(solver, nullptr);
        const std::optional<Solver::Found> win = solver->Search(300.0, 11);
        ASSERT_TRUE(win.has_value()) << jobs << " threads";
        EXPECT_EQ(win->game.outcome.result, ReplayOutcome::Result::Won);
        // Joining the number of tries, the plan and the script into one string lets a single
        // comparison cover all three.
        found.push_back(std::to_string(win->tried) + "\n" + win->plan.Describe(solver->survey()) +
                        win->game.script.Text());
    }
    EXPECT_EQ(found[0], found[1]);
}

TEST_F(SolverTest, OpeningSaysWhyALevelCannotBeSolved) {
    Solver::Trouble trouble = Solver::Trouble::None;
    std::string problem;
    EXPECT_EQ(Solver::Open(SurveyedLevel::Scene(), 99, 1, trouble, problem), nullptr);
    EXPECT_EQ(trouble, Solver::Trouble::NoSuchLevel);
    EXPECT_EQ(problem, "the scene has levels 1 to 12");
    // Both variables still hold the first failure's values, so this call has to overwrite the
    // trouble for the next check to pass.
    EXPECT_EQ(Solver::Open("missing/scene.json", 1, 1, trouble, problem), nullptr);
    EXPECT_EQ(trouble, Solver::Trouble::CannotLoad);
}

// Keeps a path with spaces as one shell word; the text must not contain a single quote itself.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The whole way, as a designer goes: the solver writes a plan and the runner
// plays it to the win the solver's summary heading it promises.
TEST(SolverProgramTest, TheRunnerPlaysTheReplayTheSolverWritesToItsWin) {
    // The process id keeps test runs going on at the same time from writing to one another's file.
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("solver_test_" + std::to_string(getpid()) + ".txt");
    const engine::test::CommandRun solved =
        RunCommand(Quoted(SOLVER_PATH) + " " + Quoted(SurveyedLevel::Scene()) +
                   " --level 2 --trivial --jobs 2 --out " + Quoted(out.string()));
    // With --trivial, 3 reports that a naive plan wins the level, and the replay is written all
    // the same.
    EXPECT_EQ(solved.exitCode, 3) << solved.output;
    EXPECT_NE(solved.output.find("# trivial win: level 2, the thief alone"), std::string::npos)
        << solved.output;
    const std::string replay = ReadFile(out);
    const std::size_t promised = replay.find("# outcome: won at frame ");
    ASSERT_NE(promised, std::string::npos) << replay;
    // Skips the "# " and stops before the line's end: "# outcome: won at frame 512" becomes
    // "outcome: won at frame 512".
    const std::string outcome =
        replay.substr(promised + 2, replay.find('\n', promised) - promised - 2);

    const engine::test::CommandRun played =
        RunCommand(Quoted(RUNNER_PATH) + " " + Quoted(SurveyedLevel::Scene()) +
                   " --level 2 --replay " + Quoted(out.string()));
    std::filesystem::remove(out);
    EXPECT_EQ(played.exitCode, 0) << played.output;
    // The newline makes the frame number match in full; without it a promised frame 51 would also
    // be found in 512.
    EXPECT_NE(played.output.find(outcome + "\n"), std::string::npos) << played.output;
}

TEST(SolverProgramTest, ExitCodesSayWhatWentWrong) {
    // Code 2 covers arguments that can't be met, including a level the scene lacks, and 1 a scene
    // that can't be loaded. The last row is the counterpart of the trivial win above: no naive
    // plan wins, so the check ends with 0.
    const struct {
        std::string arguments;
        int exitCode;
        std::string said;
    } cases[] = {
        {"--level 1", 2, "solver: no scene file given"},
        {Quoted(SurveyedLevel::Scene()) + " --level 40", 2,
         "solver: --level 40: the scene has levels 1 to 12"},
        {"missing.json --level 1", 1, "missing.json"},
        {Quoted(SurveyedLevel::Scene()) + " --level 3 --trivial --jobs 1", 0,
         "# trivial check: no naive plan wins level 3"},
    };
    for (const auto& run : cases) {
        const engine::test::CommandRun ran = RunCommand(Quoted(SOLVER_PATH) + " " + run.arguments);
        EXPECT_EQ(ran.exitCode, run.exitCode) << run.arguments << "\n" << ran.output;
        EXPECT_NE(ran.output.find(run.said), std::string::npos) << run.arguments << "\n"
                                                                << ran.output;
    }
}

}  // namespace
