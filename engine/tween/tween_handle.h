#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class Tweener;

// A reference to a tween that may be kept: once the tween has completed or
// been killed the tween system lets it go, and the handle then reads as
// inactive and its settings do nothing. The settings return the handle so
// they chain right after the tween is made:
//
//   Tween::LocalMove(*saw, end, speed).SetSpeedBased().SetLoops(-1, LoopType::BackAndForth);
//
// Settings belong at creation; the timing they change starts from there.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tweener> tween) : tween_(std::move(tween)) {}

    // The duration the tween was made with becomes a speed in units per
    // second (degrees per second for rotations); the tween then lasts its
    // distance divided by that speed.
    TweenHandle& SetSpeedBased();
    TweenHandle& SetEase(Ease ease);
    // `loops`: how many times to play, -1 for ever.
    TweenHandle& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // Path tweens only: look at the point this fraction of the path ahead.
    TweenHandle& SetLookAt(float lookAhead);
    // Runs once, in the tween stage of the frame the tween ends. A killed
    // tween, or one whose target was destroyed, never calls it.
    TweenHandle& OnComplete(std::function<void()> callback);

    // Still running or paused: not completed, killed or ended by the loss of
    // its target.
    bool IsActive() const;

private:
    std::shared_ptr<Tweener> Live() const;

    std::weak_ptr<Tweener> tween_;
};

}  // namespace engine
