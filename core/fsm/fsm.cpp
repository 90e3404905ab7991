/*
 * Runs a state machine in which Start and SendEvent choose a target state and pass it to
 * ChangeToState, which runs the old state's exit hooks, switches, then runs the new state's enter
 * hooks. Those hooks, like the update and destroy ones, go through one walk over the state's
 * actions in the order they were added. Until a first state is set, Update and Destroy do nothing
 * and SendEvent only warns. Nothing is queued: a hook that sends an event runs the whole state
 * change inside its own call.
 */
#include "core/fsm/fsm.h"

#include <utility>

#include "core/fsm/fsm_action.h"
#include "engine/platform/log.h"

namespace Norvale::Core::Runtime::FSM {

FSM::FSM(std::string name) : name_(std::move(name)) {}

// A taken id leaves the existing state untouched, so pointers to it and its transitions survive.
// The map owns each state through a unique_ptr, so the returned pointer stays valid as long as the
// machine.
FSMState* FSM::AddState(int name) {
    if (stateMap_.contains(name)) {
        engine::Log::Warning("The FSM already contains: " + std::to_string(name));
        return nullptr;
    }
    auto state = std::make_unique<FSMState>(name, *this);
    FSMState* added = state.get();
    stateMap_.emplace(name, std::move(state));
    return added;
}

// Not limited to the first state: on a running machine it exits the current state like any
// transition. An unknown id leaves the machine where it was.
void FSM::Start(int stateId) {
    const auto found = stateMap_.find(stateId);
    if (found == stateMap_.end()) {
        engine::Log::Warning("The FSM doesn't contain: " + std::to_string(stateId));
        return;
    }
    ChangeToState(found->second.get());
}

void FSM::ChangeToState(FSMState* state) {
    if (state == nullptr) {
        engine::Log::Warning("The FSM " + name_ + " cannot change to a null state");
        return;
    }
    if (currentState_ != nullptr) {
        ExitState(currentState_);
    }
    // An exit hook may itself have changed state; the state it entered is the
    // one being left now.
    previousState_ = currentState_;
    // Set before the enter hooks run, so a hook that reads the current id or sends an event
    // already works from the new state. During the exit hooks above it still names the old one.
    currentState_ = state;
    EnterState(state);
}

void FSM::EnterState(FSMState* state) {
    ProcessStateAction(state, StateActionType::OnEnter, 0.0f);
}

void FSM::ExitState(FSMState* state) {
    ProcessStateAction(state, StateActionType::OnExit, 0.0f);
}

void FSM::Update(float dt) {
    if (currentState_ != nullptr) {
        ProcessStateAction(currentState_, StateActionType::OnUpdate, dt);
    }
}

// Only the current state's actions are told. The machine keeps its current state, and the states
// themselves are freed with the FSM object.
void FSM::Destroy() {
    if (currentState_ != nullptr) {
        ProcessStateAction(currentState_, StateActionType::OnDestroy, 0.0f);
    }
}

void FSM::SendEvent(int eventId) {
    if (currentState_ == nullptr) {
        engine::Log::Warning("The FSM " + name_ + " has no current state for event " +
                             std::to_string(eventId));
        return;
    }
    // Only the current state's transitions count. If state 1 maps event 7 to state 2, SendEvent(7)
    // in state 1 leaves current at 2 and previous at 1. A transition stored with a null
    // destination is reported like a missing one.
    FSMState* target = ResolveTransition(eventId);
    if (target == nullptr) {
        engine::Log::Warning("The current state has no transition for event " +
                             std::to_string(eventId));
        return;
    }
    ChangeToState(target);
}

int FSM::GetCurrentState() const {
    return currentState_ == nullptr ? 0 : currentState_->GetId();
}

int FSM::GetPreviousState() const {
    return previousState_ == nullptr ? 0 : previousState_->GetId();
}

// Needs a current state; SendEvent checks for one before calling.
FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState_->GetTransition(eventId);
}

void FSM::ProcessStateAction(FSMState* state, StateActionType actionType, float dt) {
    const std::vector<FSMAction*>& actions = state->GetActions();
    if (actions.empty()) {
        return;
    }
    // A hook that changes state ends the pass: the rest of the actions belong
    // to a state the machine has already left.
    const FSMState* snapshot = currentState_;
    // The list is the state's own vector, so a hook may add an action to it while the loop runs.
    // Indexing and rereading the size survive the reallocation, and the added action is called in
    // the same pass.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (currentState_ != snapshot) {
            return;
        }
        FSMAction* action = actions[i];
        switch (actionType) {
            case StateActionType::OnEnter:
                action->OnEnter();
                break;
            case StateActionType::OnExit:
                action->OnExit();
                break;
            case StateActionType::OnUpdate:
                action->OnUpdate(dt);
                break;
            case StateActionType::OnDestroy:
                action->OnDestroy();
                break;
        }
    }
}

}  // namespace Norvale::Core::Runtime::FSM
