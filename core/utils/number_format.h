#pragma once

#include <cstdint>
#include <string>

namespace Norvale::Core::Runtime::Utils {

// The separators of the scaled number texts. The process-wide current format
// starts as the invariant one ("." and ","); a host that shows numbers the
// player's way installs its own with SetCurrent, for example
// NumberFormat::SetCurrent({.decimalSeparator = ",", .groupSeparator = "."}).
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    // The process-wide format the number texts use.
    static const NumberFormat& Current();
    // Installs `format` as the process-wide one.
    static void SetCurrent(NumberFormat format);

    // `hundredths` / 100 with thousands grouping, at least one integer digit
    // and at most two decimals, trailing zeros and a bare point dropped:
    // 123456789 gives "1,234,567.89", 150 gives "1.5", 100 gives "1".
    std::string FormatHundredths(std::int64_t hundredths) const;
};

}  // namespace Norvale::Core::Runtime::Utils
