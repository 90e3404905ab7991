/*
 * Turns the command line into SolverArguments and builds the help text from the same set of
 * options. Describe registers the options with a CommandLine, and both Parse and Help call it, so
 * an option added there is read and explained alike. Each option's handler stores the value and
 * returns an empty string, or returns the message to show for a bad value. Parse itself then
 * insists on a scene and a level.
 */
#include "app/solver/solver_arguments.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/session/command_line.h"
#include "app/session/number_argument.h"

namespace {

constexpr const char* kDescription =
    "Searches for a plan that wins level K of a scene: a route for each character,\n"
    "drawn one after another after waits, as a player's finger would draw them. Games\n"
    "are played headless on every processor; a line a second tells the plans tried,\n"
    "the frames played a second and the best so far, and a summary ends the run. A\n"
    "winning plan is written as a replay in the runner's format (floor points), which\n"
    "`runner <scene.json> --level K --replay FILE` plays to \"outcome: won at frame N\";\n"
    "the summary heads it as comment lines.";

// Plain text that nothing here ties to the code it describes: a change to the exit codes or to the
// naive plans' waits has to be made here too.
constexpr const char* kFooter =
    "With --trivial it plays only the naive plans instead: each character alone, and\n"
    "all of them with the thief first, walking the shortest wall-respecting path to\n"
    "the safe's button, the first drawing begun 0, 1, ... 6 s after the tap. A level\n"
    "has a trivial win when one of them wins; that plan is written as the replay.\n"
    "\n"
    "The search's choices come from --seed alone, in batches whose games are learnt\n"
    "from in order: the same seed makes the same search with any --jobs.\n"
    "\n"
    "Exit codes: 0 a winning plan was found (with --trivial: no naive plan wins),\n"
    "1 the scene could not be loaded, 2 bad arguments or a level the scene does not\n"
    "have, 3 no winning plan was found within the time, or the level cannot be\n"
    "played (with --trivial: a naive plan wins).";

// The whole text must be one number: "12s" stops at the "s" and is refused, while "1e3" is read as
// 1000. from_chars also accepts "inf" and "nan", hence the test for a finite value. `seconds` may
// be overwritten even when the answer is false, as with "-5".
bool ReadSeconds(const std::string& text, double& seconds) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    return !text.empty() && error == std::errc() && stop == end && std::isfinite(seconds) &&
           seconds > 0.0;
}

// The handlers keep references to `arguments` and `haveLevel`, so both must live until the last
// use of `line`.
void Describe(CommandLine& line, SolverArguments& arguments, bool& haveScene, bool& haveLevel) {
    line.Scene(arguments.scene, haveScene, "the scene file to load, inside an assets folder");
    line.Option("--level", "K", "the level to win, counted from 1 (needed)",
                [&](const std::string& value) {
                    // Records that the option was given, not that its value was good; a bad value
                    // is reported through the returned text.
                    haveLevel = true;
                    return NumberArgument::Read(value, 1, arguments.level)
                               ? std::string()
                               : "--level takes a level number, 1 or more, not \"" + value + "\"";
                });
    // The 120 repeats kDefaultSeconds by hand, so the two must be changed together.
    line.Option("--seconds", "S", "search for S seconds at most (default 120)",
                [&arguments](const std::string& value) {
                    return ReadSeconds(value, arguments.seconds)
                               ? std::string()
                               : "--seconds takes a number of seconds above 0, not \"" + value +
                                     "\"";
                });
    line.Option("--jobs", "N", "play N games at once (default: one per processor)",
                [&arguments](const std::string& value) {
                    // With 1 as the least value, 0 cannot be typed. It stays the mark of an option
                    // not given, which Solver::Open turns into one thread per processor.
                    return NumberArgument::Read(value, 1, arguments.jobs)
                               ? std::string()
                               : "--jobs takes a number of threads, 1 or more, not \"" + value +
                                     "\"";
                });
    line.Option("--seed", "S", "seed of the search's choices (default 0)",
                [&arguments](const std::string& value) {
                    // The type is spelled out so that the range matches the seed's 64 bits; the
                    // message takes its upper limit from the same type.
                    return NumberArgument::Read<std::uint64_t>(value, 0, arguments.seed)
                               ? std::string()
                               : "--seed takes a whole number from 0 to " +
                                     std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                     ", not \"" + value + "\"";
                });
    line.Option("--out", "FILE", "write the replay to FILE (default: the standard output)",
                [&arguments](const std::string& value) {
                    arguments.out = value;
                    // An empty `out` already means the standard output, so an empty path is
                    // refused rather than quietly sending the replay there.
                    return value.empty()
                               ? std::string("--out needs the replay file's path, not an empty one")
                               : std::string();
                });
    line.Flag("--trivial", arguments.trivial, "play only the naive plans (see below)");
    line.Footer(kFooter);
}

}  // namespace

// Gives nullopt with `problem` set for a bad line, and otherwise the arguments. When both the
// scene and the level are missing, only the scene is named.
std::optional<SolverArguments> SolverArguments::Parse(int argc, const char* const* argv,
                                                      std::string& problem) {
    SolverArguments arguments;
    bool haveScene = false;
    bool haveLevel = false;
    CommandLine line("solver", kUsage, kDescription);
    Describe(line, arguments, haveScene, haveLevel);
    switch (line.Parse(argc, argv, problem)) {
        // Returned before the checks below, so help can be asked for without a scene or a level. A
        // caller must look at `help` before using the other fields, which may be unset.
        case CommandLine::Result::Help:
            arguments.help = true;
            return arguments;
        case CommandLine::Result::Bad:
            return std::nullopt;
        case CommandLine::Result::Parsed:
            break;
    }
    if (!haveScene) {
        problem = "no scene file given";
        return std::nullopt;
    }
    if (!haveLevel) {
        problem = "no level given: --level K names the level to win";
        return std::nullopt;
    }
    return arguments;
}

// The arguments and flags are throwaways that give Describe something to bind to; no command line
// is parsed.
std::string SolverArguments::Help() {
    SolverArguments arguments;
    bool haveScene = false;
    bool haveLevel = false;
    CommandLine line("solver", kUsage, kDescription);
    Describe(line, arguments, haveScene, haveLevel);
    return line.Help();
}
