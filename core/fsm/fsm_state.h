#pragma once

#include <map>
#include <vector>

namespace Norvale::Core::Runtime::FSM {

class FSM;
class FSMAction;

// One state of a machine: where each event leads from here, and the actions
// whose hooks run while the machine is in this state.
class FSMState {
public:
    // A state of `owner` known by `id`; FSM::AddState makes them.
    FSMState(int id, FSM& owner);
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // The first transition for an event wins; a second one is reported and
    // dropped so a wiring mistake cannot silently reroute the machine.
    void AddTransition(int id, FSMState* destinationState);
    // Where the event leads from here, or null.
    FSMState* GetTransition(int eventId) const;

    // Adds an action whose hooks run in this state; the same action twice is
    // refused and an action made for another state is warned about.
    void AddAction(FSMAction& action);
    // The state's actions in the order they were added.
    const std::vector<FSMAction*>& GetActions() const { return actions_; }

    // Sends the event to the owning machine.
    void SendEvent(int eventId);

private:
    friend class FSM;

    int GetId() const { return id_; }

    int id_;
    FSM& owner_;
    std::map<int, FSMState*> transitionMap_;
    std::vector<FSMAction*> actions_;
};

}  // namespace Norvale::Core::Runtime::FSM
