#pragma once

#include "core/process/count_down_base.h"

namespace Norvale::Core::Runtime::Process {

// Counts down like CountDownProcess but makes up for nothing: on the iPhone
// a pause stops the count until it is resumed, dropping the frame time in
// between; elsewhere a pause changes nothing.
class CountDownProcessPause : public CountDownBase {
public:
    CountDownProcessPause() = default;
    // Counts from `_startNumber` down to `_endNumber`, standing still while
    // paused.
    CountDownProcessPause(int _startNumber, int _endNumber);

    void Update(float dt) override;
    // Kept across launches.
    void Pause(bool isPause) override;

private:
    bool isPause_ = false;
};

}  // namespace Norvale::Core::Runtime::Process
