#include "core/process/sprite_fade_process.h"

#include <utility>

#include "engine/math/mathf.h"

namespace Norvale::Core::Runtime::Process {

void SpriteFadeProcess::SetInfo(std::shared_ptr<IColorTarget> _spriteRenderer, float _toAlpha,
                                float _duration, float _delay,
                                std::function<void()> _onCompletedAction) {
    spriteRenderer_ = std::move(_spriteRenderer);
    // A renderer that is already gone has no alpha to start from; the fade
    // cancels at its first write, so the value does not matter.
    fromAlpha_ = Exists(spriteRenderer_) ? spriteRenderer_->GetColor().a : _toAlpha;
    toAlpha_ = _toAlpha;
    duration_ = _duration;
    delay_ = _delay;
    isDelaying_ = _delay > 0.0f;
    onCompletedAction_ = std::move(_onCompletedAction);
    ClearAttached();
}

void SpriteFadeProcess::Update(float dt) {
    const bool wasDelaying = isDelaying_;
    t_ += dt;
    if (wasDelaying) {
        if (t_ >= delay_) {
            // The fade starts from zero; the delay's overshoot is dropped.
            t_ = 0.0f;
            isDelaying_ = false;
        }
        return;
    }
    if (t_ >= duration_) {
        Terminate();
        return;
    }
    TimeUpdated();
}

void SpriteFadeProcess::Pause(bool) {}

void SpriteFadeProcess::OnBegin() {
    t_ = 0.0f;
}

void SpriteFadeProcess::OnTerminate() {
    t_ = duration_;
    TimeUpdated();
    if (onCompletedAction_) {
        onCompletedAction_();
    }
}

void SpriteFadeProcess::Reset() {
    t_ = 0.0f;
}

void SpriteFadeProcess::TimeUpdated() {
    if (!Exists(spriteRenderer_)) {
        Cancel();
        return;
    }
    curColor_.a = fromAlpha_ + (toAlpha_ - fromAlpha_) * engine::Mathf::Clamp01(t_ / duration_);
    spriteRenderer_->SetColor(curColor_);
}

}  // namespace Norvale::Core::Runtime::Process
