#pragma once

namespace Norvale::Core::Runtime::TickManager {

// A member of the tick manager: it belongs to the group GetId() names and
// receives one OnTickableUpdated per frame while registered.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual int GetId() = 0;
    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;
    virtual void OnTickableUpdated(float dt) = 0;
    virtual void SetListIndex(int index) = 0;
    virtual int GetListIndex() = 0;
};

}  // namespace Norvale::Core::Runtime::TickManager
