/*
 * Accumulates update time and hands each step to the TimeUpdated override.
 */
#include "core/process/timed_process.h"

namespace Norvale::Core::Runtime::Process {

TimedProcess::TimedProcess(float duration) : duration_(duration) {}

void TimedProcess::Update(float dt) {
    t_ += dt;
    if (t_ >= duration_) {
        // The end value is written once, by OnTerminate.
        Terminate();
        return;
    }
    TimeUpdated();
}

void TimedProcess::Pause(bool) {}

void TimedProcess::OnBegin() {}

void TimedProcess::OnTerminate() {
    // Drops the overshoot: 2.1 of 2 seconds becomes 2, so TimePortion gives 1.
    t_ = duration_;
    TimeUpdated();
}

void TimedProcess::TimeUpdated() {}

}  // namespace Norvale::Core::Runtime::Process
