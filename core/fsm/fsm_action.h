#pragma once

#include <string>

namespace Norvale::Core::Runtime::FSM {

class FSMState;

// Base of a game's state actions. Constructing an action registers it with the
// state it is made for. States refer to their actions without owning them, so
// an action must outlive every state it was added to; it cannot be copied or
// moved because the states hold its address.
class FSMAction {
public:
    // Adds the action to `owner`'s actions.
    explicit FSMAction(FSMState& owner);
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    // The state the action was made for.
    FSMState& GetOwner() const { return owner_; }

    // Runs when the machine enters the owner state.
    virtual void OnEnter() {}
    // Runs on every update of the machine while in the owner state.
    virtual void OnUpdate(float dt) { static_cast<void>(dt); }
    // Runs when the machine leaves the owner state.
    virtual void OnExit() {}
    // Runs when the machine is destroyed while in the owner state.
    virtual void OnDestroy() {}

    // The text a state's warnings show for this action; the class name unless
    // a subclass describes itself.
    virtual std::string ToString() const;

private:
    FSMState& owner_;
};

}  // namespace Norvale::Core::Runtime::FSM
