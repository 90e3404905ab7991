/*
 * Attaches each new action to its owner state and gives it a readable class name for log messages.
 */
#include "core/fsm/fsm_action.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/fsm/fsm_state.h"

namespace Norvale::Core::Runtime::FSM {

FSMAction::FSMAction(FSMState& owner) : owner_(owner) {
    // The state stores only the address, so it does not matter that the derived part is not
    // constructed yet.
    owner_.AddAction(*this);
}

std::string FSMAction::ToString() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace Norvale::Core::Runtime::FSM
