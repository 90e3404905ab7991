#pragma once

#include <cstdint>

namespace Norvale::Core::Runtime::Pool {

// How a fast pool tells an object's scripts that the object left or entered
// its cache.
enum class PoolItemNotificationType : std::int32_t {
    None = 0,
    // Every component implementing IFastPoolItem is called directly.
    Interface = 1,
    // A named message to the components of the object itself.
    SendMessage = 2,
    // A named message to the object and all its active descendants.
    BroadcastMessage = 3,
};

}  // namespace Norvale::Core::Runtime::Pool
