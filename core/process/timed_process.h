#pragma once

#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// Runs for `duration` seconds of update time and writes its value through
// TimeUpdated, ending on exactly the end value. Pause has no effect, and the
// elapsed time is kept across launches: launched again after it finished, it
// ends in its first update.
class TimedProcess : public Process {
public:
    // Runs for `duration` seconds; give it more than zero.
    explicit TimedProcess(float duration);

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override;
    // Writes the kind's value for the time reached; runs on every update
    // before the end and once more, at the end value, when it ends.
    virtual void TimeUpdated();

protected:
    // Seconds run so far.
    float t() const { return t_; }
    // Seconds the process runs for.
    float duration() const { return duration_; }
    // How far through its run the process is, 0 at its start and 1 at its
    // end.
    float TimePortion() const { return t_ / duration_; }

private:
    float t_ = 0.0f;
    float duration_;
};

}  // namespace Norvale::Core::Runtime::Process
