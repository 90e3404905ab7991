#pragma once

#include <memory>

namespace engine {

struct RoutineState;

// Refers to a started routine without owning it: it can be awaited from
// another routine, stopped through its behaviour, or asked whether it still
// runs. An empty reference counts as finished.
class RoutineRef {
public:
    RoutineRef() = default;
    explicit RoutineRef(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
