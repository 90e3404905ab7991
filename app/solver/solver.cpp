/*
 * Opens a level for solving, plays plans on the pool and reports one whose win is repeated in a
 * fresh session. Search plays batches from PlanSearch until a win is confirmed or time runs out,
 * while Trivial plays one fixed list; both go through Play and then WinsWhenReplayed. The pool
 * takes batches only from the thread that made it, so Open, Search, Trivial and Play belong on one
 * thread.
 */
#include "app/solver/solver.h"

#include <chrono>
#include <thread>

#include "app/solver/naive_plans.h"
#include "app/solver/plan_search.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

std::unique_ptr<Solver> Solver::Open(const std::string& scene, int level, int jobs,
                                     Trouble& trouble, std::string& problem) {
    GameSession::Options options{scene, 0};
    options.output = engine::RenderSystem::Output::Headless;
    // Done once here; the options then carry the result to the probe and to every session of the
    // pool.
    options.prepared = GameSession(options).PrepareScene();
    if (options.prepared == nullptr) {
        trouble = Trouble::CannotLoad;
        problem = "the scene cannot be loaded";
        return nullptr;
    }
    GameSession probe(options);
    if (!probe.Load()) {
        trouble = Trouble::CannotLoad;
        problem = "the scene cannot be loaded";
        return nullptr;
    }
    // ChooseLevel and LevelSurvey::Of are handed `problem` to explain a failure, so only `trouble`
    // is set here.
    if (!probe.ChooseLevel(level, problem)) {
        trouble = Trouble::NoSuchLevel;
        return nullptr;
    }
    std::optional<LevelSurvey> survey = LevelSurvey::Of(probe, problem);
    if (!survey) {
        trouble = Trouble::CannotPlay;
        return nullptr;
    }
    trouble = Trouble::None;
    if (jobs <= 0) {
        // hardware_concurrency may return 0 when the count is unknown; at least one thread is
        // needed.
        jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    return std::make_unique<Solver>(scene, level, std::move(*survey), options, jobs);
}

// The pool keeps a reference to the member survey_, not to the parameter, which has been moved
// from. survey_ must stay declared before pool_, so that it is built first and destroyed last, and
// the Solver must stay where it was built.
Solver::Solver(std::string scene, int level, LevelSurvey survey,
               const GameSession::Options& options, int jobs)
    : scene_(std::move(scene)),
      level_(level),
      survey_(std::move(survey)),
      pool_(std::make_unique<PlanPool>(jobs, options, level, survey_)) {}

std::vector<PlanGame::Result> Solver::Play(const std::vector<Plan>& plans,
                                           const std::function<void()>& wait) {
    std::vector<PlanGame::Result> games = pool_->Play(plans, wait);
    plansTried_ += static_cast<std::int64_t>(plans.size());
    return games;
}

// Neither the prepared scene nor the headless output is passed on here. The whole outcome has to
// equal the pool's, so a replay that merely ends differently is refused too.
bool Solver::WinsWhenReplayed(const PlanGame::Result& game) const {
    GameSession runner({scene_, 0});
    std::string problem;
    if (!runner.Load() || !runner.ChooseLevel(level_, problem)) {
        return false;
    }
    return runner.Play(game.script, GameSession::DefaultFrames(game.script)) == game.outcome;
}

std::optional<Solver::Found> Solver::Search(
    double seconds, std::uint64_t seed, const std::function<void(const Progress&)>& everySecond) {
    const Clock::time_point start = Clock::now();
    PlanSearch search(survey_, seed);
    const std::int64_t framesBefore = pool_->frames();
    const std::int64_t playedBefore = pool_->played();
    Clock::time_point told = start;
    // The pool calls this far more often than once a second, so early calls return at once. Plans
    // and frames are differences because the pool counts over its whole life. States and closest
    // stand still during a batch, as Learn runs after it.
    const auto report = [&] {
        if (!everySecond || Clock::now() - told < std::chrono::seconds(1)) {
            return;
        }
        told = Clock::now();
        Progress progress;
        progress.seconds = SecondsSince(start);
        progress.plans = pool_->played() - playedBefore;
        progress.frames = pool_->frames() - framesBefore;
        progress.states = search.stateCount();
        progress.closest = search.closest();
        everySecond(progress);
    };
    std::optional<Found> found;
    const std::int64_t triedBefore = plansTried_;
    // The time is checked between batches only, so a batch once begun is played out and the search
    // can run past `seconds`.
    while (!found && SecondsSince(start) < seconds) {
        const std::vector<Plan> plans = search.Propose(kBatch);
        // Read before Play adds the batch. In the third batch it is 480, so a win at index 11 is
        // reported as plan 492.
        const std::int64_t batchStart = plansTried_ - triedBefore;
        const std::vector<PlanGame::Result> games = Play(plans, report);
        // Games are looked at in the order proposed, not the order finished, so the thread count
        // doesn't decide which winner is taken. A win that isn't repeated is passed over.
        for (std::size_t i = 0; i < plans.size() && !found; ++i) {
            if (games[i].outcome.result == ReplayOutcome::Result::Won &&
                WinsWhenReplayed(games[i])) {
                found =
                    Found{"", plans[i], games[i], batchStart + static_cast<std::int64_t>(i) + 1};
            }
        }
        // Also done after a win, so the figures stored below include the winning batch.
        search.Learn(plans, games);
    }
    secondsSpent_ = SecondsSince(start);
    statesReached_ = search.stateCount();
    closest_ = search.closest();
    return found;
}

std::optional<Solver::Found> Solver::Trivial() {
    const Clock::time_point start = Clock::now();
    const std::vector<NaivePlans::Named> naive = NaivePlans::Of(survey_);
    std::vector<Plan> plans;
    plans.reserve(naive.size());
    for (const NaivePlans::Named& named : naive) {
        plans.push_back(named.plan);
    }
    const std::vector<PlanGame::Result> games = Play(plans);
    // Taken before the replays, so their time isn't counted. The whole list has been played by
    // now, even if its first plan won.
    secondsSpent_ = SecondsSince(start);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (games[i].outcome.result == ReplayOutcome::Result::Won && WinsWhenReplayed(games[i])) {
            return Found{naive[i].name, plans[i], games[i], static_cast<std::int64_t>(i) + 1};
        }
    }
    return std::nullopt;
}
