#include "core/process/count_down_process_pause.h"

#include "engine/platform/runtime_platform.h"

namespace Norvale::Core::Runtime::Process {

CountDownProcessPause::CountDownProcessPause(int _startNumber, int _endNumber)
    : startNumber_(_startNumber), endNumber_(_endNumber) {}

void CountDownProcessPause::SetInfo(int _startNumber, int _endNumber) {
    startNumber_ = _startNumber;
    endNumber_ = _endNumber;
}

void CountDownProcessPause::Update(float dt) {
    if (isPause_ && engine::Application::Platform() == engine::RuntimePlatform::IPhone) {
        return;
    }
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

void CountDownProcessPause::Pause(bool isPause) {
    isPause_ = isPause;
}

void CountDownProcessPause::OnBegin() {
    timer_ = 0.0f;
    Current = startNumber_;
    TimeUpdateCallback.Invoke(startNumber_);
}

void CountDownProcessPause::OnTerminate() {
    Current = endNumber_;
}

void CountDownProcessPause::TimedUpdate() {
    TimeUpdateCallback.Invoke(Current);
}

}  // namespace Norvale::Core::Runtime::Process
