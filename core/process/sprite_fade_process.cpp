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
    SetTiming(_duration, _delay, std::move(_onCompletedAction));
    ClearAttached();
}

void SpriteFadeProcess::TimeUpdated() {
    if (!Exists(spriteRenderer_)) {
        Cancel();
        return;
    }
    curColor_.a = fromAlpha_ + (toAlpha_ - fromAlpha_) * engine::Mathf::Clamp01(TimePortion());
    spriteRenderer_->SetColor(curColor_);
}

}  // namespace Norvale::Core::Runtime::Process
