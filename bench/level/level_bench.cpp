#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "game/enemies/enemy.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"

namespace {

const std::filesystem::path kRoot = PROJECT_SOURCE_ROOT;
const std::string kGameScene = (kRoot / "assets/scenes/game.json").string();
// The stress level is not in the play list: its own scene lists only it.
const std::string kStressScene = (kRoot / "assets/scenes/stress.json").string();

// Starts play from the home screen with one tap and touches nothing after:
// for a level that has no winning replay yet, and for the stress level,
// whose characters wait in a sealed room while the guards patrol.
constexpr std::string_view kTapOnly = "20 press 0 0\n21 release 0 0\n";

InputScript ParseScript(std::string_view text) {
    std::string problem;
    std::optional<InputScript> script = InputScript::Parse(text, problem);
    if (!script) {
        throw std::runtime_error(problem);
    }
    return *script;
}

std::filesystem::path WinReplayPath(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d_win.txt", level);
    return kRoot / "tests/levels" / name;
}

// The level's winning replay when one has been recorded, else a single tap.
InputScript ReplayOf(int level) {
    const std::filesystem::path path = WinReplayPath(level);
    if (!std::filesystem::exists(path)) {
        return ParseScript(kTapOnly);
    }
    std::string problem;
    std::optional<InputScript> script = InputScript::Load(path.string(), problem);
    if (!script) {
        throw std::runtime_error(problem);
    }
    return *script;
}

// One game of the bench: `scene` played from `level` (counted from 1) with
// `script` fed frame by frame, as the runner plays a replay.
class LevelGame {
public:
    LevelGame(const std::string& scene, int level, InputScript script)
        : session_({scene, 0}),
          level_(level),
          script_(std::move(script)),
          frames_(GameSession::DefaultFrames(script_)) {
        Restart();
    }

    // One frame of play. True while the game goes on: false once it has been
    // won or lost, or the script has run out with time to spare.
    bool Step() {
        session_.Step(script_);
        return session_.outcome().result == ReplayOutcome::Result::None &&
               session_.world().frameCount() < frames_;
    }

    void Restart() {
        std::string problem;
        if (!session_.Load() || !session_.ChooseLevel(level_, problem)) {
            throw std::runtime_error(session_.sceneDisplayPath() + ": cannot play level " +
                                     std::to_string(level_) + " " + problem);
        }
    }

    // Steps until the game controller has built its level; the frames that
    // took, or nullopt when no level was built within a few seconds.
    std::optional<int> StepUntilLevelBuilt() {
        constexpr int kPatience = 600;
        for (int frames = 1; frames <= kPatience; ++frames) {
            session_.world().Step();
            const GameController* controller = GameController::Instance();
            if (controller != nullptr && controller->level) {
                return frames;
            }
        }
        return std::nullopt;
    }

private:
    GameSession session_;
    int level_;
    InputScript script_;
    int frames_;
};

void SilenceLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

// The shipped level that costs most per frame, by what a frame spends its
// time on: each guard casts its view cone every frame against the colliders,
// so the most guards wins and the most colliders breaks a tie. Each level is
// built as the game builds it, so what its prefabs bring is counted too.
struct HeaviestLevel {
    int level = 1;
    std::size_t guards = 0;
    std::size_t colliders = 0;

    std::string Label() const {
        char text[96];
        std::snprintf(text, sizeof text, "level %d: %zu guards, %zu colliders, %s", level, guards,
                      colliders,
                      std::filesystem::exists(WinReplayPath(level)) ? "winning replay"
                                                                    : "no replay yet, one tap");
        return text;
    }
};

HeaviestLevel FindHeaviestLevel() {
    SilenceLog();
    HeaviestLevel heaviest;
    bool found = false;
    for (int level = 1;; ++level) {
        LevelGame session(kGameScene, level, ParseScript(kTapOnly));
        if (!session.StepUntilLevelBuilt()) {
            throw std::runtime_error("level " + std::to_string(level) + " is never built");
        }
        const Level* built = GameController::Instance()->level.Get();
        const HeaviestLevel candidate{
            level, built->GetComponentsInChildren<Enemy>(true).size(),
            built->GetComponentsInChildren<engine::Collider>(true).size()};
        if (!found || candidate.guards > heaviest.guards ||
            (candidate.guards == heaviest.guards && candidate.colliders > heaviest.colliders)) {
            heaviest = candidate;
            found = true;
        }
        if (level >= static_cast<int>(GameManager::Instance()->levels.size())) {
            return heaviest;
        }
    }
}

const HeaviestLevel& Heaviest() {
    static const HeaviestLevel heaviest = FindHeaviestLevel();
    return heaviest;
}

// One frame per iteration; a game that has ended is begun again outside the
// timing, so every frame timed is a frame of play.
void PlayFrames(benchmark::State& state, LevelGame& game) {
    for (auto _ : state) {
        if (!game.Step()) {
            state.PauseTiming();
            game.Restart();
            state.ResumeTiming();
        }
    }
}

void BM_LevelFrame_Heaviest(benchmark::State& state) {
    const HeaviestLevel& heaviest = Heaviest();
    LevelGame session(kGameScene, heaviest.level, ReplayOf(heaviest.level));
    PlayFrames(state, session);
    state.SetLabel(heaviest.Label());
}

void BM_LevelFrame_Stress(benchmark::State& state) {
    SilenceLog();
    LevelGame session(kStressScene, 1, ParseScript(kTapOnly));
    PlayFrames(state, session);
}

// Runs the program and arguments in `words`, its output thrown away, waits
// for it and returns the processor time it took, user and system, in
// seconds.
double Run(std::vector<std::string> words) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error(std::string(argv[0]) + " failed");
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1.0e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double RunRunner(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{RUNNER_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return Run(std::move(words));
}

// The runner's peak resident memory in bytes while it runs with `arguments`.
// It is read by /usr/bin/time rather than from our own wait: a child started
// from this process is counted from this process's own peak, and time's is
// a fraction of the runner's.
long RunnerPeakBytes(const std::vector<std::string>& arguments) {
    const std::filesystem::path report = std::filesystem::path(BENCH_OUTPUT_DIR) / "peak_kb.txt";
    std::vector<std::string> words{"/usr/bin/time", "-f",          "%M", "-o",
                                   report.string(), RUNNER_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    Run(std::move(words));
    long kilobytes = 0;
    if (!(std::ifstream(report) >> kilobytes)) {
        throw std::runtime_error("/usr/bin/time wrote no peak to " + report.string());
    }
    return kilobytes * 1024L;
}

// The runner process from its start until the first level exists: it is
// asked for exactly the frames the game takes to build its level, so the
// time also holds its exit. On a busy machine the wall time mostly waits for
// a processor; the runner's own processor time is given beside it.
void BM_RunnerStartUp(benchmark::State& state) {
    SilenceLog();
    const std::optional<int> frames =
        LevelGame(kGameScene, 1, ParseScript(kTapOnly)).StepUntilLevelBuilt();
    if (!frames) {
        state.SkipWithError("the game scene never builds its level");
        return;
    }
    double processor = 0.0;
    for (auto _ : state) {
        processor += RunRunner({kGameScene, "--frames", std::to_string(*frames)});
    }
    state.counters["runner_cpu_ms"] =
        benchmark::Counter(processor * 1.0e3, benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(*frames) + " frames");
}

// The single tap written out beside the program, where the runner can read it.
std::string TapOnlyFile() {
    const std::filesystem::path written = std::filesystem::path(BENCH_OUTPUT_DIR) / "tap_only.txt";
    std::ofstream(written) << kTapOnly;
    return written.string();
}

// The replay file of `level`: the recorded one, or the single tap for a
// level that has none yet.
std::string ReplayFileOf(int level) {
    const std::filesystem::path recorded = WinReplayPath(level);
    return std::filesystem::exists(recorded) ? recorded.string() : TapOnlyFile();
}

void ReportPeak(benchmark::State& state, const std::vector<std::string>& arguments) {
    long peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, RunnerPeakBytes(arguments));
    }
    state.counters["peak_mb"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

void BM_RunnerPeakMemory_Heaviest(benchmark::State& state) {
    const int level = Heaviest().level;
    ReportPeak(state,
               {kGameScene, "--level", std::to_string(level), "--replay", ReplayFileOf(level)});
    state.SetLabel(Heaviest().Label());
}

void BM_RunnerPeakMemory_Stress(benchmark::State& state) {
    ReportPeak(state, {kStressScene, "--replay", TapOnlyFile()});
}

}  // namespace

BENCHMARK(BM_LevelFrame_Heaviest)->Name("BM_LevelFrame/heaviest")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrame_Stress)->Name("BM_LevelFrame/stress")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunnerStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunnerPeakMemory_Heaviest)
    ->Name("BM_RunnerPeakMemory/heaviest")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_RunnerPeakMemory_Stress)
    ->Name("BM_RunnerPeakMemory/stress")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
