/*
 * Passes settings on to a tween through a weak reference. Each setting asks Live for the tween,
 * does nothing without one, and returns the handle either way, so a chain never breaks.
 */
#include "engine/tween/tween_handle.h"

#include "engine/platform/log.h"
#include "engine/tween/path_tweener.h"
#include "engine/tween/tweener.h"

namespace engine {

std::shared_ptr<Tweener> TweenHandle::Live() const {
    std::shared_ptr<Tweener> tween = tween_.lock();
    // A successful lock is not enough: an ended tween stays in the system's list until the current
    // pass is over, so a completion callback could still lock it.
    return tween && tween->IsActive() ? tween : nullptr;
}

TweenHandle& TweenHandle::SetSpeedBased() {
    if (const auto tween = Live()) {
        tween->SetSpeedBased();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (const auto tween = Live()) {
        tween->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType loopType) {
    if (const auto tween = Live()) {
        tween->SetLoops(loops, loopType);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLookAt(float lookAhead) {
    if (const auto tween = Live()) {
        // The look-ahead belongs to PathTweener alone, so the kind is checked at run time.
        if (auto* path = dynamic_cast<PathTweener*>(tween.get())) {
            path->SetLookAt(lookAhead);
        } else {
            Log::Warning("SetLookAt only turns path tweens; ignored");
        }
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (const auto tween = Live()) {
        tween->OnComplete(std::move(callback));
    }
    return *this;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

}  // namespace engine
