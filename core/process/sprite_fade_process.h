#pragma once

#include <functional>
#include <memory>

#include "core/pool/i_poolable.h"
#include "core/process/i_color_target.h"
#include "core/process/process.h"
#include "engine/math/color.h"

namespace Norvale::Core::Runtime::Process {

// Fades a sprite renderer's alpha after an optional delay, then runs a
// completion action. Built empty for reuse through a memory pool: SetInfo,
// then launch. Writes a white tint with the faded alpha, so a tinted sprite
// shows untinted while it fades. Pause has no effect.
class SpriteFadeProcess : public Process, public Pool::IPoolable {
public:
    SpriteFadeProcess() = default;

    // Reads the renderer's alpha now as the start of the fade and drops the
    // processes chained behind the previous use.
    void SetInfo(std::shared_ptr<IColorTarget> _spriteRenderer, float _toAlpha, float _duration,
                 float _delay, std::function<void()> _onCompletedAction);

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    // Runs the completion action even when the final write found the
    // renderer gone and cancelled.
    void OnTerminate() override;
    void Reset() override;
    // Cancels once the renderer is gone.
    virtual void TimeUpdated();

private:
    std::shared_ptr<IColorTarget> spriteRenderer_;
    float fromAlpha_ = 0.0f;
    float toAlpha_ = 0.0f;
    float t_ = 0.0f;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    bool isDelaying_ = false;
    std::function<void()> onCompletedAction_;
    engine::Color curColor_ = engine::Color::White();
};

}  // namespace Norvale::Core::Runtime::Process
