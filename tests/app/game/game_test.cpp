#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/texture_loader.h"
#include "game/common/profile_json.h"
#include "tests/support/command_run.h"

namespace {

using engine::test::CommandRun;
using engine::test::RunCommand;

// The user's data folder the game sees, so no test reads or writes the
// profile of whoever runs the tests.
std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() /
           ("game_test_data_" + std::to_string(::getpid()));
}

// Runs the game with no display server to open a window on and
// `environment` set.
CommandRun RunGame(const std::string& arguments, const std::string& environment = "") {
    return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + DataFolder().string() +
                      " " + environment + " " + std::string(GAME_PATH) + " " + arguments);
}

constexpr const char* kUsage =
    "usage: game [scene.json] [--frames N] [--screenshot FILE.png] [--size WxH] "
    "[--script FILE] [--seed S] [--level K] [--profile FILE] [--hand] [--help]\n";

TEST(GameTest, HelpPrintsTheOptionsAndTheScriptFormatAndExitsWithZero) {
    const CommandRun run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // usage comes first.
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
        {"''", "game: expected a scene file, found an empty path\n" + std::string(kUsage)},
        // The same rule as a script's screenshots.
        {"--frames 1 --screenshot noext",
         "game: --screenshot takes the .png file to write, not \"noext\"\n" + std::string(kUsage)},
        {"--script tests/app/game/fixtures/bad_event.txt assets/scenes/none.json",
         "game: tests/app/game/fixtures/bad_event.txt: line 2: expected down, move, up, "
         "press, drag, release or screenshot after the frame, found \"lift\"\n"},
        {"--script tests/app/game/fixtures/none.txt",
         "game: tests/app/game/fixtures/none.txt: there is no such file, or it cannot be read\n"},
        {"--level 0",
         "game: --level takes a level number, 1 or more, not \"0\"\n" + std::string(kUsage)},
        // The same check and words as the runner's, once the scene is loaded.
        {"--level 13", "game: --level 13: the scene has levels 1 to 12\n"},
    };
    for (const auto& [arguments, output] : cases) {
        const CommandRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.output, output);
    }
}

TEST(GameTest, ASceneThatCannotBeLoadedPrintsItsOneErrorLineAndExitsWithOne) {
    // In the last case the script runs to frame 20 against a limit of 15. That is only a warning,
    // printed before the scene is tried, and the code 1 comes from the missing scene.
    const std::pair<std::string, std::string> cases[] = {
        {"assets/scenes/none.json", "[error] assets/scenes/none.json: there is no such file\n"},
        {"README.md", "[error] README.md: expected a scene file ending in .json\n"},
        {"tests/app/game/fixtures/bad_speed.json",
         "[error] tests/app/game/fixtures/bad_speed.json: object \"camera\", component "
         "\"Camera\", field \"fieldOfView\": expected a number, found \"wide\"\n"},
        {"assets/scenes/none.json --frames 15 --script tests/app/game/fixtures/tap.txt",
         "[warning] The input script runs to frame 20, but the game stops after 15; its later "
         "events are not played\n"
         "[error] assets/scenes/none.json: there is no such file\n"},
    };
    for (const auto& [arguments, output] : cases) {
        const CommandRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_EQ(run.output, output);
    }
}

// A window that large once opened and took gigabytes for its drawable.
TEST(GameTest, AWindowLargerThanCanBeShownIsRefusedAndExitsWithOne) {
    // The offscreen driver removes the need for a display, so the size is what stops the run:
    // 16384 is twice the limit of 8192 on each side.
    const CommandRun run = RunGame("--size 16384x16384 --frames 1",
                                   "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              "[error] window size 16384x16384 is larger than 8192x8192, the most an offscreen "
              "window may be\n");
}

// SDL's offscreen video driver gives the game a real window and GL context
// without a display server. Mesa and SDL keep allocations past exit (as the
// GL tests note), so this one run goes without the process-wide leak check.
TEST(GameTest, PlaysTheGameSceneInAWindowFedByAScriptAndWritesItsScreenshots) {
    // Other builds of the project may run this test at the same time.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("game_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "tap.txt";
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // before the game starts. The shots and last folders do not exist yet; the game has to make
    // both.
    std::ofstream(script) << "40 screenshot " << (folder / "shots" / "home.png").string() << "\n"
                          << "45 down 360 640\n"
                          << "47 up 360 640\n"
                          << "80 screenshot " << (folder / "shots" / "playing.png").string()
                          << "\n";

    // Frame 80 is both the end of the run and the script's second screenshot, so those two
    // pictures can be compared pixel by pixel below.
    const CommandRun run =
        RunGame("--size 720x1280 --frames 80 --seed 3 --screenshot " +
                    (folder / "last" / "last.png").string() + " --script " + script.string(),
                "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto home = engine::TextureLoader::LoadFile((folder / "shots" / "home.png").string());
    const auto playing =
        engine::TextureLoader::LoadFile((folder / "shots" / "playing.png").string());
    const auto last = engine::TextureLoader::LoadFile((folder / "last" / "last.png").string());
    ASSERT_TRUE(home && playing && last);
    for (const auto& shot : {home, playing, last}) {
        EXPECT_EQ(shot->width(), 720);
        EXPECT_EQ(shot->height(), 1280);
    }
    // The home screen dims the room until the script's tap hides it.
    const engine::Color32 dimmed = home->GetPixel(360, 640);
    // The same middle pixel as above. Each channel must be brighter by more than 20, so a slight
    // change in the picture does not count.
    const engine::Color32 lit = playing->GetPixel(360, 640);
    EXPECT_GT(lit.r, dimmed.r + 20);
    EXPECT_GT(lit.g, dimmed.g + 20);
    EXPECT_GT(lit.b, dimmed.b + 20);
    EXPECT_EQ(last->pixels(), playing->pixels()) << "both are the last frame";
    std::filesystem::remove_all(folder);
}

// Won on the end screen and closed, the game opens again at the next level,
// from the profile it keeps in the user's data folder.
TEST(GameTest, KeepsTheProfileInTheUsersDataFolderAndGoesOnFromItNextTime) {
    std::filesystem::remove_all(DataFolder());
    const std::filesystem::path profile = DataFolder() / "stealth-route" / "profile.json";
    const CommandRun won =
        RunGame("--size 360x640 --frames 560 --level 1 --script tests/levels/level_01_win.txt",
                "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(won.exitCode, 0) << won.output;
    std::string problem;
    const auto Saved = [&] {
        std::ifstream in(profile);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        return ProfileJson::Read(text, problem);
    };
    std::optional<PlayerProfile> saved = Saved();
    ASSERT_TRUE(saved.has_value()) << problem;
    EXPECT_EQ(saved->Level, 1);
    EXPECT_EQ(saved->WonLevels, std::vector<int>{0});

    const CommandRun again = RunGame("--size 360x640 --frames 20",
                                     "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    saved = Saved();
    ASSERT_TRUE(saved.has_value()) << problem;
    EXPECT_EQ(saved->FurthestLevel, 1) << "level 2 was built";
    EXPECT_EQ(saved->WonLevels, std::vector<int>{0});
    std::filesystem::remove_all(DataFolder());
}

// The first screenshot that cannot be written ends the game there, with
// the reason, instead of after every frame.
TEST(GameTest, AScreenshotThatCannotBeWrittenStopsTheGameAtOnce) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "game_test_stop";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "taken") << "not a folder";
    const std::filesystem::path script = folder / "shots.txt";
    std::ofstream(script) << "2 screenshot " << (folder / "taken" / "a.png").string() << "\n"
                          << "3 screenshot " << (folder / "b.png").string() << "\n";

    // OpenAL with no output to try, so every machine starts as one without a
    // sound device does.
    const CommandRun run =
        RunGame("--size 90x160 --frames 60 --script " + script.string(),
                "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=none");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              "[info] Audio: no sound device; the game plays silently\n"
              "[error] Screenshot: cannot write " +
                  (folder / "taken" / "a.png").string() + ": cannot make its folder " +
                  (folder / "taken").string() + ": " +
                  std::make_error_code(std::errc::not_a_directory).message() + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "b.png"));
    std::filesystem::remove_all(folder);
}

// A full disk once left a cut-off PNG, printed nothing and exited with 0.
TEST(GameTest, AScreenshotOnAFullDiskFailsAndExitsWithOne) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("game_test_full_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink("/dev/full", folder / "full.png");

    const CommandRun run =
        RunGame("--size 90x160 --frames 2 --screenshot " + (folder / "full.png").string(),
                "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=none");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              "[info] Audio: no sound device; the game plays silently\n"
              "[error] Screenshot: cannot write " +
                  (folder / "full.png").string() + ": No space left on device\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
