#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_timeline.h"

namespace engine {

// One running tween on a transform: its clock, its settings and its
// completion callback. Kinds of tween say what a progress writes and how
// long the change is for speed-based timing. Tweens are owned by the tween
// system and reached through TweenHandle.
class Tweener {
public:
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Reads the duration given at creation as a speed in units per second of
    // the tween's own measure (distance, or degrees for rotations) and sets
    // the duration to the change divided by it. A second call does nothing.
    void SetSpeedBased();
    void SetEase(Ease ease) { timeline_.SetEase(ease); }
    void SetLoops(int loops, LoopType loopType) { timeline_.SetLoops(loops, loopType); }
    void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    // Writes the next progress to the target and, when the tween has just
    // finished, runs its completion callback. A tween whose target is gone
    // is no longer active and does nothing.
    void Advance(float deltaTime);
    void Kill() { killed_ = true; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Not complete, not killed and its target alive; paused or not.
    bool IsActive() const { return !killed_ && !timeline_.IsComplete() && target_; }
    bool Targets(const Transform& transform) const { return target_ == &transform; }

protected:
    Tweener(Transform& target, float duration, Ease ease);

    // Progress 0 is the start value and 1 the end value; eases never go
    // outside that range, but loops may come back to 0.
    virtual void Apply(Transform& target, float progress) = 0;
    // How big the change is, in the unit that speed-based timing divides.
    virtual float Span() const = 0;

    const TweenTimeline& timeline() const { return timeline_; }

private:
    Handle<Transform> target_;
    TweenTimeline timeline_;
    std::function<void()> onComplete_;
    bool speedBased_ = false;
    bool paused_ = false;
    bool killed_ = false;
};

}  // namespace engine
