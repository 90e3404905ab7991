// The solver: searches for a plan that wins a level of a scene, playing
// thousands of headless games on every processor, and writes it as a replay
// the runner plays to its win. With --trivial it plays only the naive plans
// and says whether one wins. Run with --help for the options and the exit
// codes.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/solver/naive_plans.h"
#include "app/solver/solver.h"
#include "app/solver/solver_arguments.h"
#include "engine/platform/log.h"

namespace {

// A --trivial run reads these codes the other way round: 0 when no naive plan wins, 3 when one
// does. Help exits with 0, and a solution whose replay cannot be written to its file exits with 1.
constexpr int kSolved = 0;
constexpr int kCannotLoad = 1;
constexpr int kBadArguments = 2;
constexpr int kNotSolved = 3;

// Every value reaches snprintf as a double, so the format may hold up to three floating
// conversions and no %d or %s. Values the format does not use are ignored, and text past 159
// characters is cut.
std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The plan and how it was drawn, as comment lines heading the replay.
std::string PlanLines(const Solver& solver, const Solver::Found& found) {
    std::string text;
    const std::string plan = found.plan.Describe(solver.survey());
    // Each line of the description gets its own prefix, so the runner's script stays commented
    // throughout. The loop needs every line, the last included, to end in a newline, as
    // Plan::Describe writes them: without it, find gives npos, end + 1 wraps to 0 and the loop
    // starts over for ever.
    for (std::size_t at = 0; at < plan.size();) {
        const std::size_t end = plan.find('\n', at);
        text += "# plan: " + plan.substr(at, end - at) + "\n";
        at = end + 1;
    }
    // PlanGame adds one drawing per leg, in the order of the legs, so drawing i belongs to leg i.
    for (std::size_t i = 0; i < found.game.drawings.size(); ++i) {
        const PlanGame::Drawing& drawing = found.game.drawings[i];
        text += "# drawn: " + solver.survey().CharacterName(found.plan.legs[i].character) +
                ", pressed at frame " + std::to_string(drawing.press) + ", let go at frame " +
                std::to_string(drawing.release) + "\n";
    }
    text += "# " + found.game.outcome.Line() + "\n";
    return text;
}

// Writes the summary and the replay under it; false when the file cannot be
// written.
bool WriteReplay(const SolverArguments& arguments, const std::string& summary,
                 const InputScript& script) {
    const std::string replay = summary + script.Text();
    // Without an output file, stdout carries the whole replay, its summary included as comments.
    // With one, stdout gets the summary alone and the file gets both.
    if (arguments.out.empty()) {
        std::fputs(replay.c_str(), stdout);
        return true;
    }
    std::fputs(summary.c_str(), stdout);
    // Binary mode keeps the newlines as they are on Windows too.
    std::ofstream file(arguments.out, std::ios::binary);
    file << replay;
    // Closing before the test flushes what is still buffered, so a full disk shows up as a failed
    // stream as surely as a file that would not open.
    file.close();
    if (!file) {
        std::fprintf(stderr, "solver: cannot write the replay to %s\n", arguments.out.c_str());
        return false;
    }
    return true;
}

// The count of plans is passed in because the two callers differ: a win reports found->tried, a
// failed search the solver's plansTried().
std::string Run(const SolverArguments& arguments, const Solver& solver, std::int64_t plans) {
    return "level " + std::to_string(arguments.level) + ", " + std::to_string(plans) + " plans, " +
           Format("%.1f s, ", solver.secondsSpent()) + std::to_string(solver.threadCount()) +
           " threads, seed " + std::to_string(arguments.seed);
}

// A naive win is the unwanted answer here, so it returns kNotSolved even though its replay is
// written like any other.
int Trivial(const SolverArguments& arguments, Solver& solver) {
    const std::optional<Solver::Found> found = solver.Trivial();
    if (!found) {
        std::printf(
            "# trivial check: no naive plan wins level %d (%lld plans: each character "
            "alone, and all together with the thief first, begun 0 to %d s after the "
            "tap)\n",
            arguments.level, static_cast<long long>(solver.plansTried()), NaivePlans::kLatestStart);
        return kSolved;
    }
    const std::string summary = "# trivial win: level " + std::to_string(arguments.level) + ", " +
                                found->name + "\n" + PlanLines(solver, *found);
    WriteReplay(arguments, summary, found->game.script);
    return kNotSolved;
}

int Search(const SolverArguments& arguments, Solver& solver) {
    // The progress callback keeps these between reports, so the rate it prints covers the time
    // since the last report and not the whole run.
    std::int64_t framesBefore = 0;
    double secondsBefore = 0.0;
    const std::optional<Solver::Found> found =
        solver.Search(arguments.seconds, arguments.seed, [&](const Solver::Progress& progress) {
            // From 120000 frames at 10 s to 180000 at 12 s gives 60000 / 2 = 30000 frames/s. The
            // floor of a millisecond keeps two reports at the same instant from dividing by zero.
            const double rate = static_cast<double>(progress.frames - framesBefore) /
                                std::max(progress.seconds - secondsBefore, 1.0e-3);
            framesBefore = progress.frames;
            secondsBefore = progress.seconds;
            // An infinite distance means none has been measured yet, so it is put in words and not
            // printed as a number.
            const std::string best =
                std::isfinite(progress.closest)
                    ? Format("the thief %.2f from the safe's button", progress.closest)
                    : std::string("none yet");
            // Progress goes to stderr, which leaves stdout to the replay or the summary.
            std::fprintf(stderr,
                         "solver: %.0f s, %lld plans, %.0f frames/s, %zu states, best: %s\n",
                         progress.seconds, static_cast<long long>(progress.plans), rate,
                         progress.states, best.c_str());
        });
    if (!found) {
        const std::string closest =
            std::isfinite(solver.closest())
                ? Format("the thief came within %.2f of the safe's button", solver.closest())
                : std::string("no drawing of the thief was made");
        std::printf("# not solved: %s\n# reached %zu states of the level; %s\n",
                    Run(arguments, solver, solver.plansTried()).c_str(), solver.statesReached(),
                    closest.c_str());
        return kNotSolved;
    }
    const std::string summary =
        "# solved: " + Run(arguments, solver, found->tried) + "\n" + PlanLines(solver, *found);
    return WriteReplay(arguments, summary, found->game.script) ? kSolved : kCannotLoad;
}

}  // namespace

// The order matters: the arguments are checked before anything is loaded, the log is limited to
// errors before Solver::Open, and it is silenced before the search. Each way out returns the exit
// code that fits it.
int main(int argc, char** argv) {
    std::string problem;
    const std::optional<SolverArguments> arguments = SolverArguments::Parse(argc, argv, problem);
    if (!arguments) {
        std::fprintf(stderr, "solver: %s\n%s\n", problem.c_str(), SolverArguments::kUsage);
        return kBadArguments;
    }
    if (arguments->help) {
        std::fputs(SolverArguments::Help().c_str(), stdout);
        return kSolved;
    }
    // Loading speaks up; the thousands of games after it do not.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            std::fprintf(stderr, "%s\n", GameSession::LogLine(level, message).c_str());
        }
    });
    Solver::Trouble trouble = Solver::Trouble::None;
    std::unique_ptr<Solver> solver =
        Solver::Open(arguments->scene, arguments->level, arguments->jobs, trouble, problem);
    // The sink is replaced even when opening failed, which costs nothing, as the messages below go
    // straight to stderr.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    switch (trouble) {
        case Solver::Trouble::None:
            break;
        // Nothing is printed here, unlike in the other two cases; errors logged during loading
        // have already gone to stderr through the first sink.
        case Solver::Trouble::CannotLoad:
            return kCannotLoad;
        // A level that does not exist is a mistake in the arguments, whereas one that exists but
        // cannot be played counts as not solved.
        case Solver::Trouble::NoSuchLevel:
            std::fprintf(stderr, "solver: --level %d: %s\n", arguments->level, problem.c_str());
            return kBadArguments;
        case Solver::Trouble::CannotPlay:
            std::fprintf(stderr, "solver: level %d: %s\n", arguments->level, problem.c_str());
            return kNotSolved;
    }
    // The solver is dereferenced only here, after every kind of trouble has returned.
    return arguments->trivial ? Trivial(*arguments, *solver) : Search(*arguments, *solver);
}
