#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/session/game_session.h"
#include "app/solver/plan.h"
#include "app/solver/plan_game.h"

class LevelSurvey;

// Plays plans on a pool of threads, each with a game session of its own
// that never leaves its thread: a batch is shared out a plan at a time and
// its results come back in the batch's order. The thread that made the
// pool is one of them: it plays its share of each batch it hands out, so
// it is the only thread that may call Play.
class PlanPool {
public:
    // `session` is how every thread's session is made; it chooses `level`.
    PlanPool(int threads, const GameSession::Options& session, int level,
             const LevelSurvey& survey);
    ~PlanPool();
    PlanPool(const PlanPool&) = delete;
    PlanPool& operator=(const PlanPool&) = delete;

    // Plays every plan; `wait` is called on the calling thread now and then
    // until all are played: after each plan that thread plays, and every
    // tenth of a second while it waits for the others.
    std::vector<PlanGame::Result> Play(const std::vector<Plan>& plans,
                                       const std::function<void()>& wait = {});
    // Frames stepped and plans played by all threads so far.
    std::int64_t frames() const { return frames_.load(std::memory_order_relaxed); }
    std::int64_t played() const { return played_.load(std::memory_order_relaxed); }
    int threadCount() const { return static_cast<int>(helpers_.size()) + 1; }

private:
    // A thread's own game of the level.
    struct Player {
        Player(const GameSession::Options& options, int level, const LevelSurvey& survey);
        GameSession session;
        bool playable = false;
        PlanGame game;
    };

    void Help(const GameSession::Options& options, int level);
    // Plays plans of the batch until none is left; the number played.
    std::size_t PlayShare(Player& player, const std::vector<Plan>& plans,
                          std::vector<PlanGame::Result>& results,
                          const std::function<void()>& between);

    const LevelSurvey& survey_;
    std::unique_ptr<Player> own_;
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    const std::vector<Plan>* plans_ = nullptr;
    // The order the batch's plans are handed out in.
    std::vector<std::size_t> order_;
    std::vector<PlanGame::Result>* results_ = nullptr;
    // Each batch has a number, so a helper takes part in each once.
    std::uint64_t batch_ = 0;
    std::atomic<std::size_t> next_ = 0;
    std::size_t finished_ = 0;
    // Helpers inside the batch now.
    int working_ = 0;
    bool stopping_ = false;
    std::atomic<std::int64_t> frames_ = 0;
    std::atomic<std::int64_t> played_ = 0;
};
