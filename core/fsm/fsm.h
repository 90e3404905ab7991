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
    // A machine with no states; `name` appears in its warnings.
    explicit FSM(std::string name);
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    // The name given at construction.
    const std::string& Name() const { return name_; }

    // Returns the new state, or null when the id is taken.
    FSMState* AddState(int name);
    // Enters the state with that id; a warning and nothing else when there is
    // none.
    void Start(int stateId);
    // Runs the current state's exit hooks, remembers it as the previous
    // state and runs the new state's enter hooks. A null state is refused
    // with a warning.
    void ChangeToState(FSMState* state);
    // Runs the enter hooks of `state` without changing the current state.
    void EnterState(FSMState* state);
    // Runs the current state's update hooks with `dt`.
    void Update(float dt);
    // Runs the current state's destroy hooks; the machine stays in that
    // state.
    void Destroy();
    // Follows the current state's transition for the event; a warning when
    // there is no current state or no such transition.
    void SendEvent(int eventId);

    // The id of the state the machine is in. Both this and GetPreviousState
    // read 0 when there is no such state, which a state with id 0 cannot be
    // told apart from.
    int GetCurrentState() const;
    // The id of the state the machine left last.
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
