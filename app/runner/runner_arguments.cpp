#include "app/runner/runner_arguments.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "app/game/input_script.h"
#include "engine/data/scene_file_limits.h"

namespace {

template <class T>
bool ParseNumber(std::string_view text, T min, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= min;
}

}  // namespace

std::optional<RunnerArguments> RunnerArguments::Parse(int argc, const char* const* argv,
                                                      std::string& problem) {
    RunnerArguments arguments;
    bool haveScene = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool option = argument == "--frames" || argument == "--seed" ||
                            argument == "--replay" || argument == "--level";
        if (option && i + 1 >= argc) {
            problem = std::string(argument) + " needs a value";
            return std::nullopt;
        }
        if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (argument == "--frames") {
            if (!ParseNumber<int>(argv[++i], 0, arguments.frames)) {
                problem = "--frames takes a whole number of frames, 0 or more, not \"" +
                          std::string(argv[i]) + "\"";
                return std::nullopt;
            }
            arguments.framesGiven = true;
        } else if (argument == "--seed") {
            if (!ParseNumber<std::uint32_t>(argv[++i], 0, arguments.seed)) {
                problem = "--seed takes a whole number from 0 to " +
                          std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", not \"" +
                          std::string(argv[i]) + "\"";
                return std::nullopt;
            }
        } else if (argument == "--replay") {
            arguments.replay = argv[++i];
            if (arguments.replay.empty()) {
                problem = "--replay needs the replay file's path, not an empty one";
                return std::nullopt;
            }
        } else if (argument == "--level") {
            if (!ParseNumber<int>(argv[++i], 1, arguments.level)) {
                problem =
                    "--level takes a level number, 1 or more, not \"" + std::string(argv[i]) + "\"";
                return std::nullopt;
            }
        } else if (argument.starts_with("-") || haveScene) {
            problem = "unexpected argument \"" + std::string(argument) + "\"";
            return std::nullopt;
        } else if (argument.empty()) {
            problem = "expected a scene file, found an empty path";
            return std::nullopt;
        } else {
            arguments.scene = argument;
            haveScene = true;
        }
    }
    if (!haveScene && !arguments.help) {
        problem = "no scene file given";
        return std::nullopt;
    }
    return arguments;
}

std::string RunnerArguments::Help() {
    using engine::SceneFileLimits;
    const std::string fileMiB =
        std::to_string(SceneFileLimits::kMaxFileBytes / SceneFileLimits::kMebibyte);
    const std::string scriptMiB =
        std::to_string(InputScript::kMaxFileBytes / SceneFileLimits::kMebibyte);
    return std::string(kUsage) +
           "\n"
           "\n"
           "Steps a scene file headless at 60 frames a second, printing the log.\n"
           "  --frames N      step N frames (default 600, ten seconds; with --replay, until\n"
           "                  the game ends or 600 frames past the replay's last event)\n"
           "  --seed S        seed the shared random generator (default 0)\n"
           "  --replay FILE   play the input script FILE (the game window's format, see\n"
           "                  game --help) as the player's finger, then print one line:\n"
           "                  \"outcome: won at frame N\", \"outcome: lost at frame N\" or\n"
           "                  \"outcome: none\"\n"
           "  --level K       start at level K of the scene's list, counted from 1\n"
           "  --help          show this text\n"
           "\n"
           "Limits: a scene or prefab file is at most " +
           fileMiB + " MiB and holds at most " + std::to_string(SceneFileLimits::kMaxObjects) +
           " objects\nand " + std::to_string(SceneFileLimits::kMaxValues) +
           " field values, counting every prefab instance's, with prefabs placed\n"
           "inside each other at most " +
           std::to_string(SceneFileLimits::kMaxPrefabDepth) + " deep; a replay is at most " +
           scriptMiB + " MiB, its frames from\n1 to " + std::to_string(InputScript::kMaxFrame) +
           " (an hour of play).\n"
           "\n"
           "The log goes to standard output, each line after its frame; what the load says,\n"
           "its error included, and problems with the arguments go to standard error.\n"
           "Exit codes: 0 the scene loaded and ran (whatever the outcome), 1 it could not be\n"
           "loaded, 2 bad arguments, a bad replay file or a level the scene does not have.\n";
}
