#include "core/process/count_down_base.h"

namespace Norvale::Core::Runtime::Process {

CountDownBase::CountDownBase(int _startNumber, int _endNumber)
    : startNumber_(_startNumber), endNumber_(_endNumber) {}

void CountDownBase::SetInfo(int _startNumber, int _endNumber) {
    startNumber_ = _startNumber;
    endNumber_ = _endNumber;
}

void CountDownBase::Update(float dt) {
    timer_ += dt;
    if (timer_ < 1.0f) {
        return;
    }
    --Current;
    TimedUpdate();
    if (Current > endNumber_) {
        // What is left over the second is dropped: every step takes at least
        // one second of update time.
        timer_ = 0.0f;
    } else {
        Terminate();
    }
}

void CountDownBase::OnBegin() {
    timer_ = 0.0f;
    Current = startNumber_;
    TimeUpdateCallback.Invoke(startNumber_);
}

void CountDownBase::OnTerminate() {
    Current = endNumber_;
}

void CountDownBase::TimedUpdate() {
    TimeUpdateCallback.Invoke(Current);
}

}  // namespace Norvale::Core::Runtime::Process
