/*
 * Checks how command-line arguments become game settings, and the exact message given when they
 * are refused. Every test goes through Parse, which returns either the parsed options or nothing,
 * with the reason in the caller's string. The cases cover defaults, a full set of options, help,
 * malformed values and a screenshot target that is a folder on disk.
 */
#include "app/game/game_arguments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Puts a program name in front, as in a real argument list where the first entry is not an option.
// The vector is taken by value so that it can be extended here.
std::optional<GameArguments> Parse(std::vector<const char*> arguments, std::string& problem) {
    arguments.insert(arguments.begin(), "game");
    return GameArguments::Parse(static_cast<int>(arguments.size()), arguments.data(), problem);
}

// Zero and empty stand for options that were not given; that is also why an explicit frame count
// of 0 is refused further down.
TEST(GameArgumentsTest, WithoutArgumentsPlaysTheGameSceneUntilClosed) {
    std::string problem;
    const std::optional<GameArguments> arguments = Parse({}, problem);
    ASSERT_TRUE(arguments.has_value()) << problem;
    EXPECT_TRUE(arguments->scene.empty());
    EXPECT_EQ(arguments->frames, 0);
    EXPECT_EQ(arguments->width, 0);
    EXPECT_TRUE(arguments->script.empty());
    EXPECT_EQ(arguments->seed, 0u);
    EXPECT_FALSE(arguments->help);
}

TEST(GameArgumentsTest, ReadsEveryOptionInAnyOrder) {
    std::string problem;
    // The scene, which has no option name, sits between options to show that its place is free.
    // The flag --hand is followed directly by --seed, so reading a value for it would break the
    // seed. That seed is the largest 32-bit unsigned number and would not fit a signed int.
    const std::optional<GameArguments> arguments =
        Parse({"--script", "route.txt", "--frames", "420", "assets/scenes/demo.json", "--size",
               "720x1280", "--screenshot", "out.png", "--hand", "--seed", "4294967295"},
              problem);
    ASSERT_TRUE(arguments.has_value()) << problem;
    EXPECT_EQ(arguments->scene, "assets/scenes/demo.json");
    EXPECT_EQ(arguments->frames, 420);
    EXPECT_EQ(arguments->screenshot, "out.png");
    EXPECT_EQ(arguments->width, 720);
    EXPECT_EQ(arguments->height, 1280);
    EXPECT_EQ(arguments->script, "route.txt");
    EXPECT_EQ(arguments->seed, 4294967295u);
    EXPECT_TRUE(arguments->hand);
}

TEST(GameArgumentsTest, HelpIsAskedForAndDescribesTheScriptFormat) {
    std::string problem;
    EXPECT_TRUE(Parse({"--help"}, problem)->help);
    // A screenshot without --frames is an error on its own, as the cases below show; asking for
    // help takes precedence over it.
    EXPECT_TRUE(Parse({"-h", "--screenshot", "a.png"}, problem)->help);
    const std::string help = GameArguments::Help();
    for (const char* part : {"--frames", "--screenshot", "--size", "--script", "--seed", "--hand",
                             "<frame> down <x> <y>", "<frame> move <x> <y>", "<frame> up <x> <y>",
                             "<frame> screenshot <file.png>"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

TEST(GameArgumentsTest, BadArgumentsSayWhatIsWrong) {
    // Messages are compared in full, so a change of wording has to be made here too. Several
    // values sit on a border: 63 is one below the smallest side, 720x0 fails as a malformed size
    // and not as a small one, and .png is an extension with no name before it.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"a.json", "b.json"}, "unexpected argument \"b.json\""},
        {{"--fast"}, "unexpected argument \"--fast\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--script"}, "--script needs a value"},
        {{"--frames", "0"}, "--frames takes a whole number of frames, 1 or more, not \"0\""},
        {{"--frames", "ten"}, "--frames takes a whole number of frames, 1 or more, not \"ten\""},
        {{"--size", "720"},
         "--size takes WIDTHxHEIGHT in whole points, such as 720x1280, not \"720\""},
        {{"--size", "720x0"},
         "--size takes WIDTHxHEIGHT in whole points, such as 720x1280, not \"720x0\""},
        {{"--size", "x1280"},
         "--size takes WIDTHxHEIGHT in whole points, such as 720x1280, not \"x1280\""},
        {{"--size", "720x1280x2"},
         "--size takes WIDTHxHEIGHT in whole points, such as 720x1280, not \"720x1280x2\""},
        {{"--size", "1x1"},
         "--size takes at least 64 points on each side, so the room and its buttons can be "
         "seen, not \"1x1\""},
        {{"--size", "720x63"},
         "--size takes at least 64 points on each side, so the room and its buttons can be "
         "seen, not \"720x63\""},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not \"-1\""},
        {{"--screenshot", "out.png"}, "--screenshot needs --frames, which says the frame to write"},
        {{"--frames", "1", "--screenshot", "shots/.png"},
         "--screenshot takes the .png file to write, not \"shots/.png\""},
    };
    for (const auto& [arguments, expected] : cases) {
        // Fresh for each case, so a message left by the previous one cannot make this one pass.
        std::string problem;
        EXPECT_FALSE(Parse(arguments, problem).has_value()) << expected;
        EXPECT_EQ(problem, expected);
    }
}

TEST(GameArgumentsTest, AScreenshotOverAFolderIsRefused) {
    // The folder's name ends in .png, so it meets the rule on the ending and only a look at the
    // disk can tell it from a file to write.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "game_arguments_test_shots.png";
    std::filesystem::create_directories(folder);
    std::string problem;
    // Not fatal, so the folder is still removed at the end when a check fails.
    EXPECT_FALSE(Parse({"--frames", "1", "--screenshot", folder.c_str()}, problem).has_value());
    EXPECT_EQ(problem, "--screenshot takes the .png file to write, not the folder \"" +
                           folder.string() + "\"");
    std::filesystem::remove_all(folder);
}

}  // namespace
