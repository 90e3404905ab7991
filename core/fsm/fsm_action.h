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
    explicit FSMAction(FSMState& owner);
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    FSMState& GetOwner() const { return owner_; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float dt) { static_cast<void>(dt); }
    virtual void OnExit() {}
    virtual void OnDestroy() {}

    // The text a state's warnings show for this action; the class name unless
    // a subclass describes itself.
    virtual std::string ToString() const;

private:
    FSMState& owner_;
};

}  // namespace Norvale::Core::Runtime::FSM
