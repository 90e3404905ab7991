#include "engine/web/frame_clock.h"

#include <algorithm>

namespace engine {

FrameClock::FrameClock(double stepSeconds) : stepMilliseconds_(stepSeconds * 1000.0) {}

int FrameClock::StepsFor(double nowMilliseconds) {
    if (!started_ || nowMilliseconds < lastMilliseconds_) {
        started_ = true;
        lastMilliseconds_ = nowMilliseconds;
        owedMilliseconds_ = 0.0;
        return 1;
    }
    owedMilliseconds_ += nowMilliseconds - lastMilliseconds_;
    lastMilliseconds_ = nowMilliseconds;
    // Frame times jitter around the display's period; half a millisecond of
    // slack keeps a 60 Hz display from skipping a step now and then.
    constexpr double kSlackMilliseconds = 0.5;
    int steps = static_cast<int>((owedMilliseconds_ + kSlackMilliseconds) / stepMilliseconds_);
    owedMilliseconds_ -= steps * stepMilliseconds_;
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        owedMilliseconds_ = 0.0;
    }
    owedMilliseconds_ = std::max(owedMilliseconds_, -kSlackMilliseconds);
    return steps;
}

}  // namespace engine
