#pragma once

namespace Norvale::Core::Runtime::Pool {

// An object a memory pool can hand out again: Reset returns it to the state
// it had when it was freshly created.
class IPoolable {
public:
    virtual ~IPoolable();
    // Returns the object to its freshly created state; the pool calls it on
    // every Free.
    virtual void Reset() = 0;

protected:
    IPoolable() = default;
    // Copyable so that pooled objects may be.
    IPoolable(const IPoolable&) = default;
    // Assignable for the same reason.
    IPoolable& operator=(const IPoolable&) = default;
};

}  // namespace Norvale::Core::Runtime::Pool
