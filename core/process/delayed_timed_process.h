#pragma once

#include <functional>

#include "core/pool/i_poolable.h"
#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// The clock of the pooled processes that wait out an optional delay, then
// run for a duration, writing their value through TimeUpdated, and end with
// a completion action. Pause has no effect.
class DelayedTimedProcess : public Process, public Pool::IPoolable {
public:
    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    // Runs the completion action even when the final write cancelled.
    void OnTerminate() override;
    void Reset() override;
    // Writes the kind's value for the time portion reached; runs on every
    // update after the delay and once more at the end.
    virtual void TimeUpdated() = 0;

protected:
    DelayedTimedProcess() = default;

    // Leaves the elapsed time alone: a launch or Reset clears it.
    void SetTiming(float duration, float delay, std::function<void()> onCompletedAction);

    // How far through the run the process is, 0 at its start and 1 at its
    // end.
    float TimePortion() const { return t_ / duration_; }

private:
    float t_ = 0.0f;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    bool isDelaying_ = false;
    std::function<void()> onCompletedAction_;
};

}  // namespace Norvale::Core::Runtime::Process
