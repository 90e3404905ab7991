#pragma once

namespace Norvale::Core::Runtime::Pool {

// A script on a pooled object that wants to hear when the object is taken out
// of its pool's cache (already active) and when it is put back (still active,
// deactivated right after).
class IFastPoolItem {
public:
    virtual ~IFastPoolItem();
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;

protected:
    IFastPoolItem() = default;
    IFastPoolItem(const IFastPoolItem&) = default;
    IFastPoolItem& operator=(const IFastPoolItem&) = default;
};

}  // namespace Norvale::Core::Runtime::Pool
