/*
 * Reads the command line in one pass from left to right and stops at the first mistake, leaving
 * its description in `problem`. Each option takes the argument after it as its value, whatever
 * that looks like, and a repeated option overwrites the earlier value. The one argument left over
 * is the scene, which may stand before or after the options.
 */
#include "app/runner/runner_arguments.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace {

// Accepts the text only when the whole of it is a number that fits T and is at least `min`: "12x"
// fails because parsing stops at the x, and "" or "+5" fails at once. `value` may have changed
// even when the result is false.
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
        // Checked once for all four options, so that the ++i in each branch below stays inside
        // argv.
        if (option && i + 1 >= argc) {
            problem = std::string(argument) + " needs a value";
            return std::nullopt;
        }
        if (argument == "--frames") {
            if (!ParseNumber<int>(argv[++i], 0, arguments.frames)) {
                problem = "--frames takes a whole number of frames, 0 or more, not \"" +
                          std::string(argv[i]) + "\"";
                return std::nullopt;
            }
            arguments.framesGiven = true;
        } else if (argument == "--seed") {
            // An unsigned type takes no minus sign here, so "-1" is refused and not wrapped round
            // to a large seed.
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
            // A leading dash marks an unknown option, so a scene file named that way has to be
            // given as "./-a.json".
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
    if (!haveScene) {
        problem = "no scene file given";
        return std::nullopt;
    }
    return arguments;
}
