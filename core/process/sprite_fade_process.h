#pragma once

#include <functional>
#include <memory>

#include "core/process/delayed_timed_process.h"
#include "core/process/i_color_target.h"
#include "engine/math/color.h"

namespace Norvale::Core::Runtime::Process {

// Fades a sprite renderer's alpha after an optional delay, then runs a
// completion action. Built empty for reuse through a memory pool: SetInfo,
// then launch. Writes a white tint with the faded alpha, so a tinted sprite
// shows untinted while it fades. Pause has no effect.
class SpriteFadeProcess : public DelayedTimedProcess {
public:
    SpriteFadeProcess() = default;

    // Reads the renderer's alpha now as the start of the fade and drops the
    // processes chained behind the previous use.
    void SetInfo(std::shared_ptr<IColorTarget> _spriteRenderer, float _toAlpha, float _duration,
                 float _delay, std::function<void()> _onCompletedAction);

    // Cancels once the renderer is gone; the completion action still runs
    // when that happens at the final write.
    void TimeUpdated() override;

private:
    std::shared_ptr<IColorTarget> spriteRenderer_;
    float fromAlpha_ = 0.0f;
    float toAlpha_ = 0.0f;
    engine::Color curColor_ = engine::Color::White();
};

}  // namespace Norvale::Core::Runtime::Process
