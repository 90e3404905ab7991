#pragma once

#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// Runs for `duration` seconds of update time and writes its value through
// TimeUpdated, ending on exactly the end value. Pause has no effect, and the
// elapsed time is kept across launches: launched again after it finished, it
// ends in its first update.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration);

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override;
    virtual void TimeUpdated();

protected:
    float t() const { return t_; }
    float duration() const { return duration_; }
    float TimePortion() const { return t_ / duration_; }

private:
    float t_ = 0.0f;
    float duration_;
};

}  // namespace Norvale::Core::Runtime::Process
