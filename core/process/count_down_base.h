#pragma once

#include "core/events/multicast_delegate.h"
#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// Counts down by one for every second of update time, from startNumber to
// endNumber, reporting each new number. The count-down kinds differ only in
// what a pause does.
class CountDownBase : public Process {
public:
    using OnTimeUpdate = Events::MulticastDelegate<int>;

    // Called with each new number, the last one included.
    OnTimeUpdate TimeUpdateCallback;
    // The number shown.
    int Current = 0;

    // Takes effect at the next launch.
    void SetInfo(int _startNumber, int _endNumber);

    void Update(float dt) override;
    void OnBegin() override;
    void OnTerminate() override;
    // Reports Current through TimeUpdateCallback; runs for every new number.
    virtual void TimedUpdate();

protected:
    CountDownBase() = default;
    // Counts from `_startNumber` down to `_endNumber`.
    CountDownBase(int _startNumber, int _endNumber);

    // The number a launch starts from.
    int startNumber() const { return startNumber_; }
    // The number the count ends on.
    int endNumber() const { return endNumber_; }

private:
    int startNumber_ = 0;
    int endNumber_ = 0;
    float timer_ = 0.0f;
};

}  // namespace Norvale::Core::Runtime::Process
