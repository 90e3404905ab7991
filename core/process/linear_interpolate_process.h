#pragma once

#include "core/events/multicast_delegate.h"
#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// Moves Current towards end at a signed speed and ends once Current is
// within epsilon of end, landing exactly on end. A launch does not reset
// Current; the speed's sign is used as given, so a speed pointing away from
// end never arrives.
class LinearInterpolateProcess : public Process {
public:
    using OnTimeUpdate = Events::MulticastDelegate<float>;

    // Moves Current from `start` towards `end` at `speed` per second and ends
    // once it is within `_epsilon` of `end` (or steps over it).
    LinearInterpolateProcess(float start, float end, float speed, float _epsilon);

    // Called with Current on every update and at the end.
    OnTimeUpdate TimeUpdateCallback;
    // The value reached so far.
    float Current;

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override;
    // Reports Current through TimeUpdateCallback.
    virtual void TimedUpdate();

protected:
    float start_;
    float end_;
    float speed_;
    float epsilon_;
};

}  // namespace Norvale::Core::Runtime::Process
