#pragma once

#include <cstdint>

namespace Norvale::Core::Runtime::Utils {

// How many characters of plain decimal text a number may take before it is
// shown scaled with a unit: 3, 6, 9 and 12.
enum class NumberLengthType : std::uint8_t {
    Short = 1,
    Medium = 2,
    Long = 3,
    VeryLong = 4,
};

}  // namespace Norvale::Core::Runtime::Utils
