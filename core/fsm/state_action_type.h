#pragma once

#include <cstdint>

namespace Norvale::Core::Runtime::FSM {

// Which hook a pass over a state's actions calls. Zero is deliberately not a
// hook, so a default-initialised value runs nothing.
enum class StateActionType : std::uint8_t {
    OnEnter = 1,
    OnExit = 2,
    OnUpdate = 3,
    OnDestroy = 4,
};

}  // namespace Norvale::Core::Runtime::FSM
