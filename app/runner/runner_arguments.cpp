/*
 * Turns the headless runner's command line into a RunnerArguments value, or into a message saying
 * what is wrong. Describe puts the options and their checks on a CommandLine, which Parse uses to
 * read the arguments and Help to print them. The callbacks write into the RunnerArguments by
 * reference, so that object has to live as long as the CommandLine is used. Whether a scene is
 * required depends on another option, so Parse settles that at the end.
 */
#include "app/runner/runner_arguments.h"

#include <limits>

#include "app/session/command_line.h"
#include "app/session/input_script.h"
#include "app/session/number_argument.h"
#include "engine/data/scene_file_limits.h"

namespace {

// A callback returns an empty string to accept its value and a message to refuse it. `haveScene`
// is kept apart from the arguments because only Parse needs it.
void Describe(CommandLine& line, RunnerArguments& arguments, bool& haveScene) {
    line.Scene(arguments.scene, haveScene, "the scene file to load, inside an assets folder");
    line.Option("--frames", "N",
                "frames to step (60 a second); default 600, or for a replay ten seconds past its "
                "last event",
                [&arguments](const std::string& value) {
                    // Lets main tell "--frames 600" from the default of 600: with a replay, the
                    // first runs 600 frames and the second runs to the replay's last event plus a
                    // while.
                    arguments.framesGiven = true;
                    // Here 0 is a valid count, which loads the scene and steps no frame.
                    return NumberArgument::Read(value, 0, arguments.frames)
                               ? std::string()
                               : "--frames takes a whole number of frames, 0 or more, not \"" +
                                     value + "\"";
                });
    line.Option("--seed", "S", "seed of the shared random generator (default 0)",
                [&arguments](const std::string& value) {
                    // The type is named because the literal 0 is an int and the seed is unsigned;
                    // it also sets the largest seed quoted in the message.
                    return NumberArgument::Read<std::uint32_t>(value, 0, arguments.seed)
                               ? std::string()
                               : "--seed takes a whole number from 0 to " +
                                     std::to_string(std::numeric_limits<std::uint32_t>::max()) +
                                     ", not \"" + value + "\"";
                });
    line.Option(
        "--replay", "FILE", "play the input script FILE and end with its outcome line",
        [&arguments](const std::string& value) {
            arguments.replay = value;
            // An empty path is refused because main reads an empty field as "no replay" and would
            // run the scene without one.
            return value.empty()
                       ? std::string("--replay needs the replay file's path, not an empty one")
                       : std::string();
        });
    line.Option("--level", "K", "start at level K of the scene's list, counted from 1",
                [&arguments](const std::string& value) {
                    // Starts at 1, since 0 stands for the scene's own level. The upper end is
                    // tested after the load, when the scene's levels are known.
                    return NumberArgument::Read(value, 1, arguments.level)
                               ? std::string()
                               : "--level takes a level number, 1 or more, not \"" + value + "\"";
                });
    line.Option(
        "--profile", "FILE",
        "play from the player's profile in FILE and save it there (default: none)",
        [&arguments](const std::string& value) {
            arguments.profile = value;
            // Refused for the same reason as an empty replay path: it would silently run without a
            // profile.
            return value.empty()
                       ? std::string("--profile needs the profile file's path, not an empty one")
                       : std::string();
        });
    line.Flag("--schema", arguments.schema,
              "write the JSON Schema of every component and record type a scene file may name");
    using engine::SceneFileLimits;
    // The numbers are taken from the limit constants, so this text follows them when they change.
    line.Footer("Limits: a scene or prefab file is at most " +
                std::to_string(SceneFileLimits::kMaxFileBytes / SceneFileLimits::kMebibyte) +
                " MiB and holds at most " + std::to_string(SceneFileLimits::kMaxObjects) +
                " objects\nand " + std::to_string(SceneFileLimits::kMaxValues) +
                " field values, counting every prefab instance's, with prefabs placed\n"
                "inside each other at most " +
                std::to_string(SceneFileLimits::kMaxPrefabDepth) + " deep; a replay is at most " +
                std::to_string(InputScript::kMaxFileBytes / SceneFileLimits::kMebibyte) +
                " MiB, its frames from\n1 to " + std::to_string(InputScript::kMaxFrame) +
                " (an hour of play).\n"
                "\n"
                "The log goes to standard output, each line after its frame; what the load says,\n"
                "its error included, and problems with the arguments go to standard error.\n"
                "Exit codes: 0 the scene loaded and ran (whatever the outcome), 1 it could not be\n"
                "loaded (the error line says why), 2 bad arguments, a bad replay file or a level\n"
                "the scene does not have.");
}

}  // namespace

std::optional<RunnerArguments> RunnerArguments::Parse(int argc, const char* const* argv,
                                                      std::string& problem) {
    RunnerArguments arguments;
    bool haveScene = false;
    CommandLine line("runner", kUsage, "Steps a scene file headless and prints its log.");
    Describe(line, arguments, haveScene);
    switch (line.Parse(argc, argv, problem)) {
        case CommandLine::Result::Help:
            // Returned before the scene test below, so --help works without a scene file.
            arguments.help = true;
            return arguments;
        case CommandLine::Result::Bad:
            return std::nullopt;
        case CommandLine::Result::Parsed:
            break;
    }
    // Tested after the whole line, as --schema may stand anywhere in it. Writing the schema loads
    // no scene, so it is the one run that may go without.
    if (!haveScene && !arguments.schema) {
        problem = "no scene file given";
        return std::nullopt;
    }
    return arguments;
}

// The arguments filled here are thrown away; they exist because the registrations need somewhere
// to write.
std::string RunnerArguments::Help() {
    RunnerArguments arguments;
    bool haveScene = false;
    CommandLine line("runner", kUsage, "Steps a scene file headless and prints its log.");
    Describe(line, arguments, haveScene);
    return line.Help();
}
