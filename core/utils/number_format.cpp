/*
 * Keeps one process-wide set of separators and writes hundredths with it in integer arithmetic.
 */
#include "core/utils/number_format.h"

#include <utility>

namespace Norvale::Core::Runtime::Utils {
namespace {

NumberFormat& CurrentFormat() {
    // Built on first use, so code that runs before main can ask for it too.
    static NumberFormat format;
    return format;
}

}  // namespace

const NumberFormat& NumberFormat::Current() {
    return CurrentFormat();
}

// Overwrites the object in place, so references got earlier from Current see the new separators.
void NumberFormat::SetCurrent(NumberFormat format) {
    CurrentFormat() = std::move(format);
}

std::string NumberFormat::FormatHundredths(std::int64_t hundredths) const {
    // Unsigned magnitude so that the most negative value has one too.
    const std::uint64_t magnitude = hundredths < 0 ? 0 - static_cast<std::uint64_t>(hundredths)
                                                   : static_cast<std::uint64_t>(hundredths);
    const std::string digits = std::to_string(magnitude / 100);
    std::string text = hundredths < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 takes a separator before i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += groupSeparator;
        }
        text += digits[i];
    }
    const auto fraction = static_cast<int>(magnitude % 100);
    if (fraction != 0) {
        text += decimalSeparator;
        // The tenths digit is written even when it is 0: 105 gives "1.05".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

}  // namespace Norvale::Core::Runtime::Utils
