#pragma once

#include <cstdint>

namespace Norvale::Core::Runtime::Utils {

// Numbered from Sunday, as the C library's tm_wday is.
enum class DayOfWeek : std::uint8_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

}  // namespace Norvale::Core::Runtime::Utils
