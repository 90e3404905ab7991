#pragma once

#include <cstdint>

#include "core/process/count_down_base.h"

namespace Norvale::Core::Runtime::Process {

// A count-down whose Pause(true) and Pause(false) around a suspension of the
// application take off the whole seconds that passed on the clock service in
// between, so a count shown to the player keeps pace with real time even
// while the game is not running.
class CountDownProcess : public CountDownBase {
public:
    CountDownProcess() = default;
    // Counts from `_startNumber` down to `_endNumber`.
    CountDownProcess(int _startNumber, int _endNumber);

    void Pause(bool isPause) override;
    void OnBegin() override;

private:
    // Whole epoch seconds of the clock service when the suspension began; 0
    // when none was recorded. Held exactly: as a float it would resolve only
    // steps of 32 seconds at today's dates.
    std::uint64_t startPauseTime_ = 0;
};

}  // namespace Norvale::Core::Runtime::Process
