/*
 * Holds one state's outgoing transitions and its list of actions, which the machine reads when it
 * handles an event or runs hooks. Events sent through a state go to the owning machine, which
 * resolves them against its current state, not necessarily this one.
 */
#include "core/fsm/fsm_state.h"

#include <algorithm>
#include <string>

#include "core/fsm/fsm.h"
#include "core/fsm/fsm_action.h"
#include "engine/platform/log.h"

namespace Norvale::Core::Runtime::FSM {

FSMState::FSMState(int id, FSM& owner) : id_(id), owner_(owner) {}

void FSMState::AddTransition(int id, FSMState* destinationState) {
    if (transitionMap_.contains(id)) {
        engine::Log::Error("state " + std::to_string(id_) + " already contains transition for " +
                           std::to_string(id));
        return;
    }
    transitionMap_.emplace(id, destinationState);
}

// Null means this state does not react to the event, and the machine then stays put.
FSMState* FSMState::GetTransition(int eventId) const {
    const auto found = transitionMap_.find(eventId);
    return found == transitionMap_.end() ? nullptr : found->second;
}

void FSMState::AddAction(FSMAction& action) {
    if (std::find(actions_.begin(), actions_.end(), &action) != actions_.end()) {
        engine::Log::Warning("This state already contains " + action.ToString());
        return;
    }
    // A mismatch only warns: the action is still added and its hooks run here, while its GetOwner
    // keeps naming the other state.
    if (&action.GetOwner() != this) {
        engine::Log::Warning("This state doesn't own " + action.ToString());
    }
    actions_.push_back(&action);
}

void FSMState::SendEvent(int eventId) {
    owner_.SendEvent(eventId);
}

}  // namespace Norvale::Core::Runtime::FSM
