#pragma once

namespace Norvale::Core::Runtime::Pool {

// A script on a pooled object that wants to hear when the object is taken out
// of its pool's cache (already active) and when it is put back (still active,
// deactivated right after).
class IFastPoolItem {
public:
    virtual ~IFastPoolItem();
    // The object has just been taken out of the cache and is active.
    virtual void OnFastInstantiate() = 0;
    // The object is going back into the cache; it is deactivated after.
    virtual void OnFastDestroy() = 0;

protected:
    IFastPoolItem() = default;
    // Copyable so that components implementing it stay copyable.
    IFastPoolItem(const IFastPoolItem&) = default;
    // Assignable for the same reason.
    IFastPoolItem& operator=(const IFastPoolItem&) = default;
};

}  // namespace Norvale::Core::Runtime::Pool
