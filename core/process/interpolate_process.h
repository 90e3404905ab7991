#pragma once

#include "core/process/timed_process.h"

namespace Norvale::Core::Runtime::Process {

// A float running from a start to an end value over the duration.
class InterpolateProcess : public TimedProcess {
public:
    // Runs from `startValue` to `endValue` over `duration` seconds.
    InterpolateProcess(float duration, float startValue, float endValue);

    // Not clamped: an overlong step carries it past the end value until the
    // final write.
    float CurrentValue() const { return startValue_ + difference_ * TimePortion(); }

protected:
    // The value at the start.
    float startValue() const { return startValue_; }
    // The end value less the start value.
    float difference() const { return difference_; }

private:
    float startValue_;
    float difference_;
};

}  // namespace Norvale::Core::Runtime::Process
