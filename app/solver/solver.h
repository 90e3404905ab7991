#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/session/game_session.h"
#include "app/solver/level_survey.h"
#include "app/solver/plan.h"
#include "app/solver/plan_game.h"
#include "app/solver/plan_pool.h"

// Proves a level: searches for a plan that wins it, or plays its naive
// plans, on a pool of headless games. A winning plan is played once more as
// the runner plays a replay, from the scene's files in a game that draws,
// and only a plan that wins there too is reported.
class Solver {
public:
    enum class Trouble { None, CannotLoad, NoSuchLevel, CannotPlay };

    struct Found {
        // The naive plan's name; empty for a plan the search found.
        std::string name;
        Plan plan;
        PlanGame::Result game;
        // Plans tried up to and including this one, in the order proposed.
        std::int64_t tried = 0;
    };

    struct Progress {
        double seconds = 0.0;
        std::int64_t plans = 0;
        std::int64_t frames = 0;
        std::size_t states = 0;
        // How near the thief has come to the safe's button, along the floor.
        float closest = 0.0f;
    };

    // Loads `scene`, chooses `level` (counted from 1) and surveys it, for
    // `jobs` threads of games. Null, with `trouble` and `problem` saying
    // what went wrong, when it cannot.
    static std::unique_ptr<Solver> Open(const std::string& scene, int level, int jobs,
                                        Trouble& trouble, std::string& problem);

    // Searches for up to `seconds`; `everySecond` hears how it goes.
    std::optional<Found> Search(double seconds, std::uint64_t seed,
                                const std::function<void(const Progress&)>& everySecond = {});
    // The first naive plan that wins, if any.
    std::optional<Found> Trivial();
    // Plays the plans on the pool, counting them as tried.
    std::vector<PlanGame::Result> Play(const std::vector<Plan>& plans,
                                       const std::function<void()>& wait = {});

    const LevelSurvey& survey() const { return survey_; }
    // Plans played so far, and for how long, in seconds.
    std::int64_t plansTried() const { return plansTried_; }
    double secondsSpent() const { return secondsSpent_; }
    // How far the last search got: the states it reached, and how near
    // the thief came to the safe's button along the floor.
    std::size_t statesReached() const { return statesReached_; }
    float closest() const { return closest_; }
    int threadCount() const { return pool_->threadCount(); }

    // Plans proposed and played together; their games are learnt from in
    // this order.
    static constexpr int kBatch = 240;

    Solver(std::string scene, int level, LevelSurvey survey, const GameSession::Options& options,
           int jobs);

private:
    bool WinsWhenReplayed(const PlanGame::Result& game) const;

    std::string scene_;
    int level_;
    LevelSurvey survey_;
    std::unique_ptr<PlanPool> pool_;
    std::int64_t plansTried_ = 0;
    double secondsSpent_ = 0.0;
    std::size_t statesReached_ = 0;
    float closest_ = 0.0f;
};
