#pragma once

namespace Norvale::Core::Runtime::TickManager {

// A member of the tick manager: it belongs to the group GetId() names and
// receives one OnTickableUpdated per frame while registered.
class ITickable {
public:
    virtual ~ITickable() = default;
    // The group the member is ticked in; groups tick in the order they were
    // first created.
    virtual int GetId() = 0;
    // Joins the tick manager.
    virtual void OnTickableEnabled() = 0;
    // Leaves the tick manager.
    virtual void OnTickableDisabled() = 0;
    // The member's per-frame work, given the frame's delta time.
    virtual void OnTickableUpdated(float dt) = 0;
    // Where the manager put the member in its group; the manager's record,
    // not updated when earlier members leave.
    virtual void SetListIndex(int index) = 0;
    // The index the manager last gave the member.
    virtual int GetListIndex() = 0;
};

}  // namespace Norvale::Core::Runtime::TickManager
