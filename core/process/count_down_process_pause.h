#pragma once

#include "core/process/multicast_delegate.h"
#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// Counts down like CountDownProcess but makes up for nothing: on the iPhone
// a pause stops the count until it is resumed, dropping the frame time in
// between; elsewhere a pause changes nothing.
class CountDownProcessPause : public Process {
public:
    using OnTimeUpdate = MulticastDelegate<int>;

    CountDownProcessPause() = default;
    CountDownProcessPause(int _startNumber, int _endNumber);

    OnTimeUpdate TimeUpdateCallback;
    // The number shown.
    int Current = 0;

    // Takes effect at the next launch.
    void SetInfo(int _startNumber, int _endNumber);

    void Update(float dt) override;
    // Kept across launches.
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override;
    virtual void TimedUpdate();

protected:
    int startNumber() const { return startNumber_; }
    int endNumber() const { return endNumber_; }

private:
    int startNumber_ = 0;
    int endNumber_ = 0;
    float timer_ = 0.0f;
    bool isPause_ = false;
};

}  // namespace Norvale::Core::Runtime::Process
