/*
 * Checks how amounts held as whole hundredths become text, first with separators given directly,
 * then through the current format shared by the process. The second test changes that shared
 * format and puts a default one back, so later tests start from the invariant separators.
 */
#include "core/utils/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Norvale::Core::Runtime::Utils {
namespace {

TEST(NumberFormat, HundredthsKeepAtMostTwoDecimalsAndGroupThousands) {
    const NumberFormat invariant;
    const NumberFormat spaced{.decimalSeparator = ",", .groupSeparator = " "};
    struct Case {
        std::int64_t hundredths;
        const char* invariantText;
        const char* spacedText;
    };
    // Trailing zeros are dropped, so 50 gives 0.5 and 100 gives 1. INT64_MIN has no positive
    // counterpart in 64 bits, so code that negated it first would overflow.
    const Case cases[] = {
        {0, "0", "0"},
        {5, "0.05", "0,05"},
        {50, "0.5", "0,5"},
        {100, "1", "1"},
        {12345, "123.45", "123,45"},
        {99999, "999.99", "999,99"},
        {100000, "1,000", "1 000"},
        {123456789, "1,234,567.89", "1 234 567,89"},
        {-150, "-1.5", "-1,5"},
        {-99999, "-999.99", "-999,99"},
        {INT64_MIN, "-92,233,720,368,547,758.08", "-92 233 720 368 547 758,08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(invariant.FormatHundredths(c.hundredths), c.invariantText) << c.hundredths;
        EXPECT_EQ(spaced.FormatHundredths(c.hundredths), c.spacedText) << c.hundredths;
    }
}

TEST(NumberFormat, CurrentStartsInvariantAndTakesWhatTheHostSets) {
    // Holds only while nothing earlier in the process has set another format.
    EXPECT_EQ(NumberFormat::Current().decimalSeparator, ".");
    EXPECT_EQ(NumberFormat::Current().groupSeparator, ",");
    NumberFormat::SetCurrent({.decimalSeparator = ",", .groupSeparator = "\u00a0"});
    EXPECT_EQ(NumberFormat::Current().FormatHundredths(123456), "1\u00a0234,56");
    NumberFormat::SetCurrent(NumberFormat{});
    EXPECT_EQ(NumberFormat::Current().FormatHundredths(123456), "1,234.56");
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
