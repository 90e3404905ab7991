#include "core/process/linear_interpolate_process.h"

#include <cmath>

namespace Norvale::Core::Runtime::Process {

LinearInterpolateProcess::LinearInterpolateProcess(float start, float end, float speed,
                                                   float _epsilon)
    : Current(start), start_(start), end_(end), speed_(speed), epsilon_(_epsilon) {}

void LinearInterpolateProcess::Update(float dt) {
    if (std::abs(Current - end_) <= epsilon_) {
        Terminate();
        return;
    }
    const float next = Current + speed_ * dt;
    // A long frame can step over the whole window around end; carried on
    // past it, the value would never come back and the process never end.
    const bool crossesEnd = (Current < end_) != (next < end_);
    Current = crossesEnd && std::abs(next - end_) > epsilon_ ? end_ : next;
    TimedUpdate();
}

void LinearInterpolateProcess::Pause(bool) {}

void LinearInterpolateProcess::OnBegin() {}

void LinearInterpolateProcess::OnTerminate() {
    Current = end_;
    TimedUpdate();
}

void LinearInterpolateProcess::TimedUpdate() {
    TimeUpdateCallback.Invoke(Current);
}

}  // namespace Norvale::Core::Runtime::Process
