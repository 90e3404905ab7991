#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "app/solver/plan_search.h"
#include "app/solver/solver.h"
#include "engine/platform/log.h"

namespace {

const std::filesystem::path kRoot = PROJECT_SOURCE_ROOT;
const std::string kGameScene = (kRoot / "assets/scenes/game.json").string();

void SilenceLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

InputScript WinningReplay(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d_win.txt", level);
    std::string problem;
    std::optional<InputScript> script =
        InputScript::Load((kRoot / "tests/levels" / name).string(), problem);
    if (!script) {
        throw std::runtime_error(problem);
    }
    return *script;
}

// One frame of the level's winning replay per iteration, in a session that
// draws or one that does not; a game that has ended is begun again outside
// the timing.
void PlayLevel(benchmark::State& state, engine::RenderSystem::Output output) {
    SilenceLog();
    const int level = static_cast<int>(state.range(0));
    const InputScript script = WinningReplay(level);
    const int frames = GameSession::DefaultFrames(script);
    GameSession::Options options{kGameScene, 0};
    options.output = output;
    options.prepared = GameSession(options).PrepareScene();
    GameSession session(options);
    std::string problem;
    const auto restart = [&] {
        if (!session.Load() || !session.ChooseLevel(level, problem)) {
            throw std::runtime_error("cannot play level " + std::to_string(level));
        }
    };
    restart();
    for (auto _ : state) {
        session.Step(script);
        if (session.outcome().result != ReplayOutcome::Result::None ||
            session.world().frameCount() >= frames) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SimulateLevel(benchmark::State& state) {
    PlayLevel(state, engine::RenderSystem::Output::Headless);
}

void BM_DrawnLevel(benchmark::State& state) {
    PlayLevel(state, engine::RenderSystem::Output::Drawn);
}

// The search's first batch on level 12, played whole each iteration by a
// pool of as many threads as the argument says: plans of every kind, short
// losses and long set-ups alike, as the solver plays them.
void BM_SolverThroughput(benchmark::State& state) {
    SilenceLog();
    constexpr int kLevel = 12;
    const int threads = static_cast<int>(state.range(0));
    Solver::Trouble trouble = Solver::Trouble::None;
    std::string problem;
    const std::unique_ptr<Solver> solver =
        Solver::Open(kGameScene, kLevel, threads, trouble, problem);
    if (solver == nullptr) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const std::vector<Plan> plans = PlanSearch(solver->survey(), 0).Propose(Solver::kBatch);
    // Plans a second by the wall clock: the pool's other threads' time is
    // not the benchmark's own thread's.
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(solver->Play(plans));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["plans_per_second"] =
        static_cast<double>(state.iterations()) * static_cast<double>(plans.size()) / seconds;
    state.SetLabel(std::to_string(threads) + " threads, " + std::to_string(plans.size()) +
                   " plans a batch");
}

}  // namespace

BENCHMARK(BM_SimulateLevel)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnLevel)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolverThroughput)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond);
