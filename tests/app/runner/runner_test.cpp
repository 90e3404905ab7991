/*
 * Starts the runner as a child process and judges it by its exit code and by the text it prints.
 * RunRunner captures both output streams together, while two variants keep one stream each for
 * tests that care where a line went. The exit codes checked are 0 for a finished run, 1 for a
 * scene that cannot be loaded and 2 for bad arguments, replay files or level numbers. Several
 * tests walk a table of inputs and expected texts, so a new case there is one more row. Fixtures
 * and assets are named by relative paths, so the tests have to start in the project's root folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/command_run.h"

namespace {

using engine::test::CommandRun;
using engine::test::RunCommand;

CommandRun RunRunner(const std::string& arguments) {
    return RunCommand(std::string(RUNNER_PATH) + " " + arguments);
}

// The runner's standard output alone, or its standard error alone.
CommandRun RunRunnerOutput(const std::string& arguments) {
    // The braces bind the redirection to the runner itself, so one added after the closing brace
    // could not bring standard error back.
    return RunCommand("{ " + std::string(RUNNER_PATH) + " " + arguments + " 2>/dev/null; }");
}
CommandRun RunRunnerErrors(const std::string& arguments) {
    // The order of the two redirections matters: standard error is first pointed at the captured
    // stream, and only then is standard output thrown away. The other way round, both would be
    // thrown away.
    return RunCommand("{ " + std::string(RUNNER_PATH) + " " + arguments + " 2>&1 >/dev/null; }");
}

TEST(RunnerTest, LoadsTheDemoSceneAndStepsTheFramesAsked) {
    const CommandRun run = RunRunner("assets/scenes/demo.json --frames 30 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The whole output is compared, so one extra log line fails the test. A frame is a sixtieth of
    // a second: 30 / 60 gives the 0.50 s.
    EXPECT_EQ(run.output,
              "[frame 0] info: Loaded assets/scenes/demo.json: 6 objects\n"
              "[frame 30] info: Ran 30 frames, 0.50 s of game time\n");
}

TEST(RunnerTest, StepsTenSecondsByDefault) {
    const CommandRun run = RunRunner("assets/scenes/demo.json");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // With no --frames the runner picks the length itself: 600 frames / 60 = 10.00 s. Only this
    // line is looked for, so other log lines may come before it.
    EXPECT_NE(run.output.find("[frame 600] info: Ran 600 frames, 10.00 s of game time\n"),
              std::string::npos)
        << run.output;
}

// The runner registers every module's types before it loads, so a scene file
// can name the studio library's components though no runner code does.
TEST(RunnerTest, SceneFilesCanNameTheLibrarysComponents) {
    const CommandRun run =
        RunRunner("tests/app/runner/fixtures/library_components.json --frames 2");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The search is for the bare word, so it catches the \"[error]\" form of a load problem as
    // well as the word anywhere in a log line. The fixture's own names must therefore not contain
    // it.
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
}

TEST(RunnerTest, ALoadErrorIsPrintedAndExitsWithOne) {
    // Each row pairs a scene path with the complete output expected for it. Comparing all of it
    // also shows that the \"Loaded\" line was not printed and no frame was counted.
    const std::pair<std::string, std::string> cases[] = {
        {"assets/scenes/none.json", "[error] assets/scenes/none.json: there is no such file\n"},
        {"tests/app/runner/fixtures/unknown_component.json",
         "[error] tests/app/runner/fixtures/unknown_component.json: object \"guard\", "
         "component \"Gaurd\": expected a registered component type, found an unknown one\n"},
        // Poses that once overflowed the physics tree's build.
        {"tests/app/runner/fixtures/far_out.json",
         "[error] tests/app/runner/fixtures/far_out.json: object \"far\", field "
         "\"position\": expected a position within 1000000 of the origin on each axis once its "
         "parents are applied, found [-1.8e+38, 0, 0]\n"},
        {"tests/app/runner/fixtures/scaled_parent_and_child.json",
         "[error] tests/app/runner/fixtures/scaled_parent_and_child.json: object "
         "\"giant\", field \"scale\": expected a scale of at most 1000000 on each axis once its "
         "parents' are applied, found [1e+37, 1e+37, 1e+37]\n"},
        // The path is taken as given, never with ".json" added.
        {"README.md", "[error] README.md: expected a scene file ending in .json\n"},
        {"assets/scenes", "[error] assets/scenes: is a folder, not a scene file\n"},
        {"tests/app/runner/fixtures/bad/invalid_json.json",
         "[error] tests/app/runner/fixtures/bad/invalid_json.json: expected valid JSON: "
         "parse error at line 3, column 1: syntax error while parsing value - unexpected end "
         "of input; expected '[', '{', or a literal\n"},
    };
    for (const auto& [scene, output] : cases) {
        const CommandRun run = RunRunner(scene);
        EXPECT_EQ(run.exitCode, 1) << scene;
        EXPECT_EQ(run.output, output);
    }
}

// Each file holds one fault that once loaded, crashed, hung or read outside
// the assets; now each is refused with one line naming where it is.
TEST(RunnerTest, HostileScenesAreRefusedWithOneErrorAndNothingBuilt) {
    const std::string kBad = "tests/app/runner/fixtures/bad/";
    // A row holds only what follows the \"[error] <path>: \" prefix, which the loop below adds.
    // Where the fault lies in a file the scene refers to, as in resource_not_a_prefab.json, the
    // message carries that second path too, so the reader is sent to the right file.
    const std::pair<std::string, std::string> cases[] = {
        {"burst_count_too_large.json",
         "object \"fx\", component \"ParticleSystem\", field \"burstCount\": expected a value "
         "from 0 to 4096, found 2147483647"},
        {"cone_resolution_too_large.json",
         "object \"cone\", component \"FieldOfView\", field \"meshResolution\": expected a "
         "value from -100 to 100, found 2147483647"},
        {"pool_preload_too_large.json",
         "object \"pools\", component \"FastPoolManager\", field "
         "\"predefinedPools[0].PreloadCount\": expected a value from -2147483648 to 10000, found "
         "2147483647"},
        {"tag_typo.json",
         "object \"hero\", field \"tag\": expected one of the tags Untagged, Respawn, Finish, "
         "EditorOnly, MainCamera, GameController, Player, Metaball_liquid, WaterUnit, "
         "LaserTrigger, Trap, Enemy, ThornTrigger, DoorSafe, Trigger, found \"Playr\""},
        {"sprite_outside_assets.json",
         "object \"hud\", component \"Image\", field \"spritePath\": expected a path inside "
         "assets/ without empty, '.' or '..' parts, found \"../../../../outside.png\""},
        {"sprite_absolute.json",
         "object \"hud\", component \"Image\", field \"spritePath\": expected a path inside "
         "assets/, found the absolute path \"/etc/outside.png\""},
        {"sprite_with_nul.json",
         "object \"hud\", component \"Image\", field \"spritePath\": expected a path with '/' "
         "between folders and no drive, found \"ui/a\\u0000b.png\""},
        {"resource_not_a_prefab.json",
         "field \"resources.Level\": expected a prefab, found " + kBad +
             "two_roots.json: object \"two\", field \"parent\": expected a parent: the first "
             "object of a prefab is its only root"},
        {"layer_out_of_range.json",
         "field \"ignoreLayerCollisions[1][1]\": expected a layer from 0 to 31, found 40"},
        // A second manager destroys its own object on waking.
        {"two_tick_managers.json",
         "object \"more_ticks\", component \"TickManager\": expected one TickManager in a "
         "scene, found a second: the first is on object \"ticks\""},
        // Lenses that passed and drew nothing a player could use.
        {"field_of_view_straight.json",
         "object \"camera\", component \"Camera\", field \"fieldOfView\": expected a value from "
         "1 to 179, found 180"},
        {"field_of_view_huge.json",
         "object \"camera\", component \"Camera\", field \"fieldOfView\": expected a value from "
         "1 to 179, found 1e+30"},
    };
    for (const auto& [file, problem] : cases) {
        const CommandRun run = RunRunner(kBad + file);
        EXPECT_EQ(run.exitCode, 1) << file;
        // Equality, not a search, is what holds the runner to a single error: a second problem
        // reported for the same scene would make the output longer and fail here.
        EXPECT_EQ(run.output, "[error] " + kBad + file + ": " + problem + "\n");
    }
}

// Scenes whose components lack what they use on their first frame once
// loaded and then aborted or crashed there.
TEST(RunnerTest, ScenesMissingARequiredReferenceAreRefusedBeforeAnythingRuns) {
    const std::string kRequired = "tests/app/runner/fixtures/required/";
    // The rows tell two wordings apart: a single field without its reference is reported as
    // \"found none\", while an empty slot in a list is reported with its index, as in players[0],
    // and \"found null\".
    const std::pair<std::string, std::string> cases[] = {
        {"player_alone.json",
         "object \"hero\", component \"Player\", field \"animator\": expected a reference to "
         "Animator, found none"},
        {"draw_line_without_trail.json",
         "object \"draw\", component \"DrawLine\", field \"trail\": expected a reference to "
         "TrailRenderer, found none"},
        {"controller_without_drawing.json",
         "object \"controller\", component \"GameController\", field \"drawLine\": expected a "
         "reference to DrawLine, found none"},
        {"end_canvas_without_fail.json",
         "object \"end\", component \"EndCanvas\", field \"fail\": expected a reference to "
         "SceneObject, found none"},
        {"hand_alone.json",
         "object \"hand\", component \"HandController\", field \"clickEff\": expected a "
         "reference to ParticleSystem, found none"},
        {"level_with_empty_player.json",
         "object \"room\", component \"Level\", field \"players[0]\": expected a reference to "
         "Player, found null"},
    };
    for (const auto& [file, problem] : cases) {
        const CommandRun run = RunRunner(kRequired + file);
        EXPECT_EQ(run.exitCode, 1) << file;
        EXPECT_EQ(run.output, "[error] " + kRequired + file + ": " + problem + "\n");
    }
}

// Intervals far below a frame once looped for ever or burst without limit.
TEST(RunnerTest, ParticleSettingsAtTheirExtremesStillRunEveryFrame) {
    // Getting an answer at all is half of this check, since a run caught in an endless loop would
    // never return from RunRunner. The \"Ran 600 frames\" line then shows that the run reached its
    // last frame.
    for (const char* file :
         {"repeat_interval_tiny_no_particles.json", "repeat_interval_tiny_one_particle.json"}) {
        const CommandRun run =
            RunRunner(std::string("tests/app/runner/fixtures/bounded/") + file + " --frames 600");
        EXPECT_EQ(run.exitCode, 0) << file;
        EXPECT_NE(run.output.find("Ran 600 frames"), std::string::npos) << run.output;
    }
}

// Pictures are named under the scene's own assets folder and found there,
// whatever folder the runner starts in.
TEST(RunnerTest, PicturesLoadFromTheScenesAssetsWhenStartedElsewhere) {
    // The variable has to be set for the test process. The assertion stops the test before the
    // null pointer could be joined to a string below, which is undefined behaviour.
    const char* source = std::getenv("PROJECT_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // Two things are taken from the runner here: a working folder that relative asset paths could
    // resolve against, and PROJECT_SOURCE_DIR, which it could otherwise inherit. That leaves the
    // scene's own path to find the pictures by. After the cd, RUNNER_PATH and the source folder
    // must both be absolute.
    const CommandRun run =
        RunCommand("cd / && env -u PROJECT_SOURCE_DIR " + std::string(RUNNER_PATH) + " " + source +
                   "/tests/app/runner/fixtures/pictures/assets/scenes/picture.json --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Ran 3 frames"), std::string::npos) << run.output;
}

TEST(RunnerTest, AFolderNamedLikeASceneFileIsSaidToBeAFolder) {
    // The folder's name ends in .json so that a check of the ending alone would accept it, and the
    // runner has to notice that it is no regular file.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "runner_test" / "d.json";
    std::filesystem::create_directories(folder);
    const CommandRun run = RunRunner(folder.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              "[error] " + folder.generic_string() + ": is a folder, not a scene file\n");
    // Removes the enclosing runner_test folder, which create_directories made along with d.json.
    std::filesystem::remove_all(folder.parent_path());
}

// The load's error goes to standard error, as the game window writes it;
// the log of the run alone is standard output. The runner once printed its
// load errors among the log.
TEST(RunnerTest, ALoadErrorGoesToStandardErrorAndTheLogToStandardOutput) {
    // One run is needed per stream, as each helper discards the other one. This first run shows
    // that nothing at all reaches standard output when loading fails, and the second that the
    // error line is alone on standard error.
    const CommandRun failed = RunRunnerOutput("assets/scenes/none.json");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.output, "");
    const CommandRun error = RunRunnerErrors("assets/scenes/none.json");
    EXPECT_EQ(error.output, "[error] assets/scenes/none.json: there is no such file\n");

    const CommandRun ran = RunRunnerOutput("assets/scenes/demo.json --frames 1");
    EXPECT_EQ(ran.exitCode, 0);
    // One frame lasts 1/60 s, about 0.0167, which prints as 0.02 with two decimals.
    EXPECT_EQ(ran.output,
              "[frame 0] info: Loaded assets/scenes/demo.json: 6 objects\n"
              "[frame 1] info: Ran 1 frames, 0.02 s of game time\n");
}

TEST(RunnerTest, HelpDescribesTheOptionsAndTheLimitsAndExitsWithZero) {
    const CommandRun run = RunRunner("--help");
    EXPECT_EQ(run.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the output begins with this text and npos otherwise. It does not scan the rest of the
    // output as find would.
    EXPECT_EQ(run.output.rfind("usage: runner <scene.json>", 0), 0u) << run.output;
    // The numbers are limits the help must state. 216000 is the highest frame number a replay may
    // name, an hour at 60 frames a second (60 * 3600). The parts are searched for one by one, so
    // the help can be reordered or reworded around them.
    for (const char* part : {"--frames N", "--seed S", "--replay FILE", "--level K", "16 MiB",
                             "20000", "32 deep", "216000", "Exit codes"}) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part;
    }
}

TEST(RunnerTest, BadArgumentsPrintTheUsageAndExitWithTwo) {
    // The arguments pass through a shell, which makes the first two rows different: the empty
    // string gives the runner no argument, while the quoted '' gives it one argument of length
    // zero. 4294967296 is 2^32, one more than the largest seed accepted, so that row tests the
    // edge of the range.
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
        {"a.json --replay", "--replay needs a value"},
        {"a.json --replay ''", "--replay needs the replay file's path, not an empty one"},
        {"a.json --level 0", "--level takes a level number, 1 or more, not \"0\""},
        {"a.json --level first", "--level takes a level number, 1 or more, not \"first\""},
        {"a.json --profile ''", "--profile needs the profile file's path, not an empty one"},
    };
    for (const auto& [arguments, problem] : cases) {
        const CommandRun run = RunRunner(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // Here the usage follows the problem, and the two together are the entire output. A change
        // to the runner's usage line has to be repeated in this text.
        EXPECT_EQ(run.output, "runner: " + problem +
                                  "\nusage: runner <scene.json> [--frames N] [--seed S] "
                                  "[--replay FILE] [--level K] [--profile FILE]\n");
    }
}

// The schema is the registry's, checked by a validator of its own against
// every file the game ships; it is written for the check, never stored.
TEST(RunnerSchemaTest, EveryAssetFileKeepsToTheSchemaOfTheRegisteredTypes) {
    const std::filesystem::path schema =
        std::filesystem::temp_directory_path() / "runner_schema_test.json";
    // The shell sends the schema to the file, which the checker takes as its first argument. The
    // assertion ends the test on failure, since checking a missing or partial schema would only
    // add a confusing second error.
    const CommandRun written = RunRunner("--schema > " + schema.string());
    ASSERT_EQ(written.exitCode, 0) << written.output;
    const CommandRun checked =
        RunCommand("python3 tests/app/runner/schema_check.py " + schema.string() + " assets");
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    // The space before the 0 is part of the match. Without it \"10 problems\" would pass, because
    // it ends in \"0 problems\".
    EXPECT_NE(checked.output.find(" 0 problems"), std::string::npos) << checked.output;
    std::filesystem::remove(schema);
}

TEST(RunnerSchemaTest, TheInspectorsTooltipsAndTheHardRangesAreInTheSchema) {
    const CommandRun run = RunRunner("--schema");
    ASSERT_EQ(run.exitCode, 0);
    // The quotation marks belong to the searched text, so each string must stand in the schema as
    // a complete JSON string. \"maximum\" is matched together with its spacing and its decimal
    // point, so a change in how numbers are written fails here even if the limit stays. 10000 is
    // also the upper bound reported for pool_preload_too_large.json.
    for (const char* part :
         {"\"How much items must be cached at the start\"", "\"maximum\": 10000.0",
          "\"Field of View Settings: Radius or max distance the 'player' can see\"",
          "\"record:FastPool\"", "\"Assassin\""}) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part;
    }
}

TEST(RunnerTest, HelpListsEveryOptionAndExitsWithZero) {
    const CommandRun run = RunRunner("--help");
    EXPECT_EQ(run.exitCode, 0);
    // --schema is the option to watch in this list: the usage line printed for bad arguments does
    // not mention it, so the help text has to.
    for (const char* option : {"--frames", "--seed", "--replay", "--level", "--schema"}) {
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
    }
}

const std::string kGame = "assets/scenes/game.json";
// Ends in a slash so that file names can be appended directly. The case that passes the folder
// itself cuts the slash off again.
const std::string kReplays = "tests/app/runner/fixtures/replays/";

// The game's own scene cannot end yet without guards or a safe, so the walk
// ends in no outcome; the run goes on ten seconds past the last event.
TEST(RunnerReplayTest, AReplayPlaysAndTheOutcomeLineFollowsTheLog) {
    const CommandRun run = RunRunner(kGame + " --replay " + kReplays + "walk.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    // The run lasts 600 frames beyond the last event, so 646 places that event at frame 46, and
    // 646 / 60 rounds to 10.77 s. Adding an event to walk.txt at a later frame moves both numbers.
    const std::string ending = "info: Ran 646 frames, 10.77 s of game time\noutcome: none\n";
    // The sizes are unsigned. With an output shorter than the ending, the subtraction below would
    // wrap round to a huge position and substr would throw, so the test stops here and shows the
    // output instead.
    ASSERT_GE(run.output.size(), ending.size()) << run.output;
    EXPECT_EQ(run.output.substr(run.output.size() - ending.size()), ending) << run.output;

    // An explicit --frames wins over the length worked out from the replay: the run stops at 100
    // frames, 100 / 60 = 1.67 s, instead of going on to 646. The outcome line is still printed
    // when play is cut short this way.
    const CommandRun shorter =
        RunRunner(kGame + " --replay " + kReplays + "walk.txt --frames 100 --level 2");
    EXPECT_EQ(shorter.exitCode, 0) << shorter.output;
    EXPECT_NE(shorter.output.find("Ran 100 frames, 1.67 s of game time\noutcome: none\n"),
              std::string::npos)
        << shorter.output;
}

TEST(RunnerReplayTest, ABadReplayOrLevelIsNamedAndExitsWithTwoBeforeAnythingRuns) {
    // A faulty replay counts as a bad argument, hence exit code 2 and not the 1 of a scene that
    // fails to load. The line numbers in the messages are those of the fixture files, so inserting
    // a line above the fault in one of them changes the expected text.
    const std::pair<std::string, std::string> cases[] = {
        {"--replay " + kReplays + "missing.txt",
         kReplays + "missing.txt: there is no such file, or it cannot be read"},
        {"--replay " + kReplays + "bad_line.txt",
         kReplays + "bad_line.txt: line 4: expected the floor point's x and z in world units, "
                    "found \"north\""},
        {"--replay " + kReplays + "backwards.txt",
         kReplays + "backwards.txt: line 3: frame 40 comes after frame 60; frames never go back"},
        {"--replay " + kReplays + "unknown_verb.txt",
         kReplays + "unknown_verb.txt: line 2: expected down, move, up, press, drag, release or "
                    "screenshot after the frame, found \"tap\""},
        {"--replay " + kReplays + "pixels_not_numbers.txt",
         kReplays + "pixels_not_numbers.txt: line 1: expected the pointer's x and y in screen "
                    "pixels, found \"0x1F\""},
        // Once a valid replay that kept the runner stepping for seventeen hours.
        {"--replay " + kReplays + "past_an_hour.txt",
         kReplays + "past_an_hour.txt: line 3: expected a frame number from 1 to 216000 (an "
                    "hour of play), found \"2147483647\""},
        {"--replay " + kReplays.substr(0, kReplays.size() - 1),
         kReplays.substr(0, kReplays.size() - 1) + ": is a folder, not an input script"},
        {"--level 13", "--level 13: the scene has levels 1 to 12"},
    };
    for (const auto& [arguments, problem] : cases) {
        const CommandRun run = RunRunner(kGame + " " + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // Searched for, not compared whole, because other text may surround the problem. A level
        // number, for instance, can only be judged once the scene's count of levels is known. The
        // two checks after this one make sure that play neither started nor reported a result.
        EXPECT_NE(run.output.find("runner: " + problem + "\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("outcome:"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Ran "), std::string::npos) << run.output;
    }
}

// A replay saved with CR line ends once read as one long comment and played
// nothing; with a byte order mark its first line was refused.
TEST(RunnerReplayTest, AReplayPlaysTheSameWhateverItsLineEnds) {
    // The level is fixed with --level so that the runs compared below differ only in the bytes of
    // their replay file.
    const std::string level = kGame + " --level 1 --replay ";
    const CommandRun asSaved = RunRunnerOutput(level + "tests/levels/level_01_win.txt");
    ASSERT_EQ(asSaved.exitCode, 0);
    // Takes everything from the last \"outcome: \" to the end of the output. That text includes
    // the frame of the win, so comparing it later shows that the converted replays were won in the
    // very same frame, not merely won.
    const std::string outcome = asSaved.output.substr(asSaved.output.rfind("outcome: "));
    ASSERT_EQ(outcome.rfind("outcome: won at frame ", 0), 0u) << outcome;

    // Opened in binary so that the bytes arrive as stored and the line ends are converted by the
    // loop below alone.
    std::ifstream saved("tests/levels/level_01_win.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(saved), {}};
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's copy.
    const std::filesystem::path copy = std::filesystem::temp_directory_path() /
                                       ("runner_test_line_ends_" + std::to_string(getpid()));
    // Each pair is what to put before the text and what to put in place of each line feed: a lone
    // CR, then CR LF, then a UTF-8 byte order mark with the line feeds kept. The first element
    // spells out its type because the bare braces after it give the compiler nothing to deduce one
    // from.
    for (const auto& [start, end] :
         {std::pair<std::string, std::string>{"", "\r"}, {"", "\r\n"}, {"\xef\xbb\xbf", "\n"}}) {
        std::string converted = start;
        for (const char c : text) {
            // For the \"\\r\\n\" pair, \"20 x\\n\" becomes \"20 x\\r\\n\"; for \"\\r\" the copy
            // holds no line feed at all. Other characters are passed through unchanged.
            converted += c == '\n' ? end : std::string(1, c);
        }
        // Opening the stream empties the file, so one copy serves all three rounds. The temporary
        // stream is closed at the end of the statement, before the runner reads the file.
        std::ofstream(copy, std::ios::binary) << converted;
        const CommandRun run = RunRunnerOutput(level + copy.string());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output.substr(run.output.rfind("outcome: ")), outcome);
    }
    std::filesystem::remove(copy);
}

TEST(RunnerReplayTest, ASceneErrorWithAReplayStillExitsWithOne) {
    // The replay is the valid walk.txt, which leaves the scene as the only fault. Giving a replay
    // must not turn the exit code into 2, nor add an outcome line after the error.
    const CommandRun run = RunRunner("assets/scenes/none.json --replay " + kReplays + "walk.txt");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output, "[error] assets/scenes/none.json: there is no such file\n");
}

}  // namespace
