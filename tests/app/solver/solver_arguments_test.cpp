/*
 * Checks how the solver's command line turns into settings or into a message. The tests go through
 * one helper that puts a program name in front of the arguments and hands them to the parser. A
 * good line gives a value to read field by field; a bad one gives an empty optional and leaves its
 * reason in the string passed along.
 */
#include "app/solver/solver_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Takes the list by value, so the name inserted at the front stays out of the caller's list, which
// the table of bad arguments iterates over as const.
std::optional<SolverArguments> Parse(std::vector<const char*> arguments, std::string& problem) {
    arguments.insert(arguments.begin(), "solver");
    return SolverArguments::Parse(static_cast<int>(arguments.size()), arguments.data(), problem);
}

TEST(SolverArgumentsTest, ASceneAndALevelAreEnoughAndTheRestHaveDefaults) {
    std::string problem;
    const std::optional<SolverArguments> arguments =
        Parse({"assets/scenes/game.json", "--level", "4"}, problem);
    ASSERT_TRUE(arguments.has_value()) << problem;
    EXPECT_EQ(arguments->scene, "assets/scenes/game.json");
    EXPECT_EQ(arguments->level, 4);
    EXPECT_EQ(arguments->seconds, 120.0);
    // Zero can only mean that no thread count was given, because an explicit "--jobs 0" is
    // refused.
    EXPECT_EQ(arguments->jobs, 0);
    EXPECT_EQ(arguments->seed, 0u);
    EXPECT_TRUE(arguments->out.empty());
    EXPECT_FALSE(arguments->trivial);
}

TEST(SolverArgumentsTest, ReadsEveryOptionInAnyOrder) {
    std::string problem;
    // The scene stands between options here, so its place must not matter. The seed is the largest
    // unsigned 64-bit number, which a parse through a signed or floating type would not bring back
    // exactly.
    const std::optional<SolverArguments> arguments =
        Parse({"--trivial", "--seed", "18446744073709551615", "--jobs", "3", "--out", "plan.txt",
               "--seconds", "2.5", "game.json", "--level", "12"},
              problem);
    ASSERT_TRUE(arguments.has_value()) << problem;
    EXPECT_EQ(arguments->level, 12);
    EXPECT_EQ(arguments->seconds, 2.5);
    EXPECT_EQ(arguments->jobs, 3);
    EXPECT_EQ(arguments->seed, 18446744073709551615u);
    EXPECT_EQ(arguments->out, "plan.txt");
    EXPECT_TRUE(arguments->trivial);
}

TEST(SolverArgumentsTest, HelpNamesEveryOptionAndWhatEachExitCodeMeans) {
    std::string problem;
    // Help is asked for without a scene or a level, so neither may be demanded then; the result is
    // dereferenced unchecked.
    EXPECT_TRUE(Parse({"--help"}, problem)->help);
    const std::string help = SolverArguments::Help();
    for (const char* part : {"--level", "--seconds", "--jobs", "--seed", "--out", "--trivial",
                             "Exit codes", "3 no winning plan was found"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

TEST(SolverArgumentsTest, BadArgumentsSayWhatIsWrong) {
    // The messages are compared whole, so rewording one in the parser means changing it here. Each
    // row has a single mistake, which keeps the expected message independent of the order of the
    // checks.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--level", "1"}, "no scene file given"},
        {{"game.json"}, "no level given: --level K names the level to win"},
        {{"game.json", "--level", "0"}, "--level takes a level number, 1 or more, not \"0\""},
        {{"game.json", "--level", "1", "--seconds", "0"},
         "--seconds takes a number of seconds above 0, not \"0\""},
        {{"game.json", "--level", "1", "--seconds", "inf"},
         "--seconds takes a number of seconds above 0, not \"inf\""},
        {{"game.json", "--level", "1", "--jobs", "0"},
         "--jobs takes a number of threads, 1 or more, not \"0\""},
        {{"game.json", "--level", "1", "--seed", "-1"},
         "--seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"game.json", "--level", "1", "--out", ""},
         "--out needs the replay file's path, not an empty one"},
        {{"game.json", "--level", "1", "--seconds"}, "--seconds needs a value"},
        {{"game.json", "--level", "1", "extra"}, "unexpected argument \"extra\""},
    };
    for (const auto& [arguments, expected] : cases) {
        // A new string for each row keeps a message left by the row before from passing for this
        // one's.
        std::string problem;
        EXPECT_FALSE(Parse(arguments, problem).has_value()) << expected;
        EXPECT_EQ(problem, expected);
    }
}

}  // namespace
