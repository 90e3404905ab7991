/*
 * Lets the page's interval timer call the tick through a pointer to the heap-held State, which
 * stays in place until the destructor has cleared the interval.
 */
#include <emscripten/eventloop.h>

#include "engine/audio/detail/pump_timer.h"

namespace engine::detail {

struct PumpTimer::State {
    std::function<void()> tick;
    long interval = 0;
};

PumpTimer::PumpTimer(std::function<void()> tick, int milliseconds)
    : state_(std::make_unique<State>()) {
    state_->tick = std::move(tick);
    state_->interval = emscripten_set_interval(
        [](void* state) { static_cast<State*>(state)->tick(); }, milliseconds, state_.get());
}

PumpTimer::~PumpTimer() {
    emscripten_clear_interval(state_->interval);
}

}  // namespace engine::detail
