#pragma once

#include <cstdint>

#include "core/process/multicast_delegate.h"
#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// Counts down by one for every second of update time, from startNumber to
// endNumber, reporting each new number. Pause(true) and Pause(false) around a
// suspension of the application take off the whole seconds that passed on
// the clock service in between, so a count shown to the player keeps pace
// with real time even while the game is not running.
class CountDownProcess : public Process {
public:
    using OnTimeUpdate = MulticastDelegate<int>;

    CountDownProcess() = default;
    CountDownProcess(int _startNumber, int _endNumber);

    OnTimeUpdate TimeUpdateCallback;
    // The number shown.
    int Current = 0;

    // Takes effect at the next launch.
    void SetInfo(int _startNumber, int _endNumber);

    void Update(float dt) override;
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
    // Whole epoch seconds of the clock service when the suspension began; 0
    // when none was recorded. Held exactly: as a float it would resolve only
    // steps of 32 seconds at today's dates.
    std::uint64_t startPauseTime_ = 0;
};

}  // namespace Norvale::Core::Runtime::Process
