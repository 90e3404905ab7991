#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the game from the project folder, where the tests run, with no display
// to open a window on and its standard error joined to its output. Every case
// here ends before a window would open.
GameRun RunGame(const std::string& arguments) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(GAME_PATH) + " " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        run.output += buffer;
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

constexpr const char* kUsage =
    "usage: game [scene.json] [--frames N] [--screenshot FILE.png] [--size WxH] "
    "[--script FILE] [--seed S] [--help]\n";

TEST(GameTest, HelpPrintsTheOptionsAndTheScriptFormatAndExitsWithZero) {
    const GameRun run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.rfind(kUsage, 0), 0u) << run.output;
    EXPECT_NE(run.output.find("<frame> screenshot <file.png>"), std::string::npos);
}

TEST(GameTest, BadArgumentsAndBadScriptsExitWithTwoBeforeAnythingLoads) {
    const std::pair<std::string, std::string> cases[] = {
        {"--frames ten",
         "game: --frames takes a whole number of frames, 1 or more, not "
         "\"ten\"\n" +
             std::string(kUsage)},
        {"a.json b.json", "game: unexpected argument \"b.json\"\n" + std::string(kUsage)},
        {"--script tests/app/game/fixtures/bad_event.txt assets/scenes/none.json",
         "game: tests/app/game/fixtures/bad_event.txt: line 2: expected down, move, up or "
         "screenshot after the frame, found \"lift\"\n"},
        {"--script tests/app/game/fixtures/none.txt",
         "game: tests/app/game/fixtures/none.txt: there is no such file, or it cannot be read\n"},
    };
    for (const auto& [arguments, output] : cases) {
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.output, output);
    }
}

TEST(GameTest, ASceneThatCannotBeLoadedPrintsItsOneErrorLineAndExitsWithOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"assets/scenes/none.json", "[error] assets/scenes/none.json: there is no such file\n"},
        {"tests/app/game/fixtures/bad_speed.json",
         "[error] tests/app/game/fixtures/bad_speed.json: object \"camera\", component "
         "\"Camera\", field \"fieldOfView\": expected a number, found \"wide\"\n"},
        {"assets/scenes/none.json --frames 15 --script tests/app/game/fixtures/tap.txt",
         "[warning] The input script runs to frame 20, but the game stops after 15; its later "
         "events are not played\n"
         "[error] assets/scenes/none.json: there is no such file\n"},
    };
    for (const auto& [arguments, output] : cases) {
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_EQ(run.output, output);
    }
}

}  // namespace
