#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct RoutineState;

// What a suspended routine waits for; filled by the awaiters and read by the
// scheduler.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Routine };

    static RoutineWait Of(Kind kind) {
        RoutineWait wait;
        wait.kind = kind;
        return wait;
    }

    Kind kind = Kind::None;
    double deadline = 0.0;
    std::uint64_t frame = 0;
    std::shared_ptr<RoutineState> routine;
};

}  // namespace engine
