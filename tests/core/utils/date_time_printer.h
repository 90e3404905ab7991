#pragma once

#include <ostream>

#include "core/utils/date_time.h"

namespace Norvale::Core::Runtime::Utils {

// Lets failing expectations show date-times as calendar text.
inline void PrintTo(const DateTime& time, std::ostream* os) {
    *os << time.Year() << '-' << time.Month() << '-' << time.Day() << ' ' << time.Hour() << ':'
        << time.Minute() << ':' << time.Second() << '.' << time.Millisecond();
}

}  // namespace Norvale::Core::Runtime::Utils
