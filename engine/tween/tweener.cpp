/*
 * Drives one tween: Advance feeds frame time to the timeline and hands the resulting progress to
 * the subclass's Apply.
 */
#include "engine/tween/tweener.h"

#include <limits>
#include <utility>

#include "engine/platform/log.h"

namespace engine {

Tweener::Tweener(Transform& target, float duration, Ease ease)
    : target_(&target), timeline_(duration, ease) {}

void Tweener::SetSpeedBased() {
    if (speedBased_) {
        return;
    }
    speedBased_ = true;
    // The duration still holds the speed here: a span of 10 at speed 4 becomes 2.5 seconds.
    const float speed = timeline_.Duration();
    const float span = Span();
    if (!(span > 0.0f)) {
        timeline_.SetDuration(0.0f);
    } else if (speed > 0.0f) {
        timeline_.SetDuration(span / speed);
    } else {
        Log::Warning("A speed-based tween needs a positive speed; it stays at its start");
        // Elapsed time over an infinite duration is 0, so the tween never completes.
        timeline_.SetDuration(std::numeric_limits<float>::infinity());
    }
}

void Tweener::Advance(float deltaTime) {
    if (!IsActive() || paused_) {
        return;
    }
    // Written before the completion check, so the callback finds the target at its final value.
    Apply(*target_, timeline_.Advance(deltaTime));
    if (timeline_.IsComplete() && onComplete_) {
        // Moved out first: the callback may start new tweens or kill this one.
        const std::function<void()> callback = std::exchange(onComplete_, nullptr);
        callback();
    }
}

}  // namespace engine
