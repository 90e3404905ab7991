/*
 * Ticks from a thread that waits on a condition variable between calls, so the destructor can end
 * the wait early. The interval is counted from the end of one tick to the start of the next.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/detail/pump_timer.h"

namespace engine::detail {

struct PumpTimer::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};

PumpTimer::PumpTimer(std::function<void()> tick, int milliseconds)
    : state_(std::make_unique<State>()) {
    state_->thread = std::thread([state = state_.get(), tick = std::move(tick), milliseconds] {
        std::unique_lock lock(state->mutex);
        while (!state->wake.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                     [state] { return state->stopping; })) {
            // Unlocked so the destructor can set `stopping` during a tick; the next wait then sees
            // it.
            lock.unlock();
            tick();
            lock.lock();
        }
    });
}

PumpTimer::~PumpTimer() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_one();
    state_->thread.join();
}

}  // namespace engine::detail
