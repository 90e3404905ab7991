/*
 * One elapsed-time counter serves first the delay and then the run, with Update switching between
 * them and OnTerminate making the last write.
 */
#include "core/process/delayed_timed_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

void DelayedTimedProcess::SetTiming(float duration, float delay,
                                    std::function<void()> onCompletedAction) {
    duration_ = duration;
    delay_ = delay;
    isDelaying_ = delay > 0.0f;
    onCompletedAction_ = std::move(onCompletedAction);
}

void DelayedTimedProcess::Update(float dt) {
    const bool wasDelaying = isDelaying_;
    t_ += dt;
    if (wasDelaying) {
        if (t_ >= delay_) {
            // The run starts from zero; the delay's overshoot is dropped.
            t_ = 0.0f;
            isDelaying_ = false;
        }
        return;
    }
    // The last write is left to OnTerminate, so the ending pass does not write twice.
    if (t_ >= duration_) {
        Terminate();
        return;
    }
    TimeUpdated();
}

void DelayedTimedProcess::Pause(bool) {}

void DelayedTimedProcess::OnBegin() {
    t_ = 0.0f;
}

void DelayedTimedProcess::OnTerminate() {
    // With a nonzero duration this makes TimePortion exactly 1, however far the last step
    // overshot.
    t_ = duration_;
    TimeUpdated();
    if (onCompletedAction_) {
        onCompletedAction_();
    }
}

void DelayedTimedProcess::Reset() {
    t_ = 0.0f;
}

}  // namespace Norvale::Core::Runtime::Process
