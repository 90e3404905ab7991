#pragma once

#include <functional>
#include <memory>

namespace engine::detail {

// Calls `tick` every `milliseconds` until it goes, apart from the game's
// frames, so a sound stream is fed while a frame takes long. On the desktop a
// thread of its own does the calling; in the browser, the page's timer.
class PumpTimer {
public:
    PumpTimer(std::function<void()> tick, int milliseconds);
    // Returns once no tick runs or will run.
    ~PumpTimer();
    PumpTimer(const PumpTimer&) = delete;
    PumpTimer& operator=(const PumpTimer&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine::detail
