#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/fsm/fsm_state.h"
#include "core/fsm/state_action_type.h"

namespace Norvale::Core::Runtime::FSM {

// A finite state machine driven by its owner: states keyed by id, transitions
// keyed by event id, and the current state's actions run on every Update.
// States hold the machine's address, so it can be neither copied nor moved.
class FSM {
public:
    explicit FSM(std::string name);
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name_; }

    // Returns the new state, or null when the id is taken.
    FSMState* AddState(int name);
    void Start(int stateId);
    void ChangeToState(FSMState* state);
    void EnterState(FSMState* state);
    void Update(float dt);
    void Destroy();
    void SendEvent(int eventId);

    // Both read 0 when there is no such state, which a state with id 0 cannot
    // be told apart from.
    int GetCurrentState() const;
    int GetPreviousState() const;

private:
    void ExitState(FSMState* state);
    FSMState* ResolveTransition(int eventId) const;
    void ProcessStateAction(FSMState* state, StateActionType actionType, float dt);

    std::string name_;
    FSMState* currentState_ = nullptr;
    FSMState* previousState_ = nullptr;
    std::map<int, std::unique_ptr<FSMState>> stateMap_;
};

}  // namespace Norvale::Core::Runtime::FSM
