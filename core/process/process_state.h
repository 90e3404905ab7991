#pragma once

#include <cstdint>

namespace Norvale::Core::Runtime::Process {

enum class ProcessState : std::int32_t {
    CREATED = 0,
    STARTED = 1,
    // Finished normally: the manager runs the end handling and starts the
    // processes chained behind it.
    TERMINATED = 2,
    // Stopped: the manager drops it without end handling or chained starts.
    CANCELLED = 3,
};

}  // namespace Norvale::Core::Runtime::Process
