#pragma once

namespace Norvale::Core::Runtime::Pool {

// An object a memory pool can hand out again: Reset returns it to the state
// it had when it was freshly created.
class IPoolable {
public:
    virtual ~IPoolable();
    virtual void Reset() = 0;

protected:
    IPoolable() = default;
    IPoolable(const IPoolable&) = default;
    IPoolable& operator=(const IPoolable&) = default;
};

}  // namespace Norvale::Core::Runtime::Pool
