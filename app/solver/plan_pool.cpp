/*
 * Plays batches of plans on several threads, each with its own session and game, the calling
 * thread among them. Play publishes a batch under the mutex and wakes the helpers; all of them
 * then claim plans through next_ in PlayShare until none is left. The batch's vectors belong to
 * Play's caller and to Play itself, so Play does not return until every plan is finished and no
 * helper is still working.
 */
#include "app/solver/plan_pool.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

// About a second to draw a route and walk it.
constexpr int kDrawingFrames = 60;

// A guess at how long a plan's game runs: its drawings and their waits.
int Length(const Plan& plan) {
    int frames = 0;
    for (const PlanLeg& leg : plan.legs) {
        // Two legs with waits of 90 and 0 come to 90 + 60 + 0 + 60 = 210 frames. Only the order of
        // play rests on this, never a result.
        frames += leg.delay + kDrawingFrames;
    }
    return frames;
}

}  // namespace

PlanPool::Player::Player(const GameSession::Options& options, int level, const LevelSurvey& survey)
    : session(options), game(session, survey) {
    std::string problem;
    playable = session.Load() && session.ChooseLevel(level, problem);
}

PlanPool::PlanPool(int threads, const GameSession::Options& session, int level,
                   const LevelSurvey& survey)
    : survey_(survey), own_(std::make_unique<Player>(session, level, survey)) {
    // The calling thread counts as one, so 4 threads start 3 helpers. The options are captured by
    // copy, since a helper may read them after the constructor's argument is gone.
    for (int i = 1; i < threads; ++i) {
        helpers_.emplace_back([this, session, level] { Help(session, level); });
    }
}

PlanPool::~PlanPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so a helper cannot miss the wake-up between testing the flag and
        // going to sleep.
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
}

std::size_t PlanPool::PlayShare(Player& player, const std::vector<Plan>& plans,
                                std::vector<PlanGame::Result>& results,
                                const std::function<void()>& between) {
    std::size_t played = 0;
    for (std::size_t next = next_++; next < plans.size(); next = next_++) {
        // Each claimed place in order_ names a different plan, so threads write to separate
        // results without a lock, and results stay in the order of the plans.
        const std::size_t i = order_[next];
        // A player that failed to load leaves the plan's result at its defaults, yet still counts
        // it as played; otherwise the batch would never end.
        if (player.playable) {
            results[i] = player.game.Play(plans[i]);
        }
        frames_.fetch_add(results[i].frames, std::memory_order_relaxed);
        played_.fetch_add(1, std::memory_order_relaxed);
        ++played;
        if (between) {
            between();
        }
    }
    return played;
}

std::vector<PlanGame::Result> PlanPool::Play(const std::vector<Plan>& plans,
                                             const std::function<void()>& wait) {
    std::vector<PlanGame::Result> results(plans.size());
    {
        const std::lock_guard lock(mutex_);
        // The longest games first, so the batch does not wait on one begun
        // last: more drawings and longer waits make longer games.
        order_.resize(plans.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return Length(plans[a]) > Length(plans[b]);
        });
        plans_ = &plans;
        results_ = &results;
        next_ = 0;
        finished_ = 0;
        ++batch_;
    }
    work_.notify_all();
    const auto tell = [&] {
        if (wait) {
            wait();
        }
    };
    // The callback runs on the calling thread alone, after each of its own games; helpers pass
    // none.
    const std::size_t played = PlayShare(*own_, plans, results, tell);
    std::unique_lock lock(mutex_);
    finished_ += played;
    // A batch ends once every helper that took part has left it, so none
    // still reads it when the next begins.
    const auto over = [&] { return finished_ >= plans.size() && working_ == 0; };
    // The timeout lets the caller report progress while helpers finish. The lock is dropped for
    // the callback so that they can leave the batch meanwhile.
    while (!done_.wait_for(lock, std::chrono::milliseconds(100), over)) {
        lock.unlock();
        tell();
        lock.lock();
    }
    // Cleared under the same lock that found the batch over, so a helper waking late sees null and
    // goes back to sleep instead of reading vectors that are gone.
    plans_ = nullptr;
    results_ = nullptr;
    return results;
}

void PlanPool::Help(const GameSession::Options& options, int level) {
    Player player(options, level, survey_);
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        // `seen` keeps a helper that has finished its share from joining the same batch again
        // while plans_ is still set.
        work_.wait(lock, [&] { return stopping_ || (plans_ != nullptr && batch_ != seen); });
        if (stopping_) {
            return;
        }
        seen = batch_;
        // Counted before the lock is released, so Play cannot end the batch while this helper
        // holds references into it.
        ++working_;
        const std::vector<Plan>& plans = *plans_;
        std::vector<PlanGame::Result>& results = *results_;
        lock.unlock();
        const std::size_t played = PlayShare(player, plans, results, {});
        lock.lock();
        finished_ += played;
        --working_;
        done_.notify_all();
    }
}
