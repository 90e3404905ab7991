#include "engine/tween/tween_timeline.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-5;

}  // namespace

TweenTimeline::TweenTimeline(float duration, Ease ease) : duration_(duration), ease_(ease) {}

void TweenTimeline::SetLoops(int loops, LoopType loopType) {
    loops_ = loops == -1 ? -1 : (loops < 1 ? 1 : loops);
    loopType_ = loopType;
}

float TweenTimeline::FinalProgress() const {
    const bool endsBackwards = loopType_ == LoopType::BackAndForth && loops_ % 2 == 0;
    return endsBackwards ? 0.0f : 1.0f;
}

float TweenTimeline::Advance(float deltaTime) {
    if (complete_) {
        return FinalProgress();
    }
    elapsed_ += deltaTime;
    if (!(duration_ > 0.0f)) {
        // Endless loops of no length cannot finish; they rest on the end value.
        if (Endless()) {
            return 1.0f;
        }
        complete_ = true;
        return FinalProgress();
    }
    if (elapsed_ + kTimeTolerance >= duration_) {
        // Counted in double so that a very short loop under a long frame
        // cannot overflow the loop counter.
        const double passed = std::floor((elapsed_ + kTimeTolerance) / duration_);
        if (!Endless() && passed >= loops_ - finishedLoops_) {
            complete_ = true;
            finishedLoops_ = loops_;
            return FinalProgress();
        }
        if (!Endless()) {
            finishedLoops_ += static_cast<int>(passed);
        }
        if (std::fmod(passed, 2.0) == 1.0) {
            oddLoop_ = !oddLoop_;
        }
        elapsed_ -= passed * duration_;
    }
    const auto linear = static_cast<float>(elapsed_ / duration_);
    return EaseValue(ease_, PlaysBackwards() ? 1.0f - linear : linear);
}

}  // namespace engine
