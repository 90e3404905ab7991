/*
 * Checks integer powers of arbitrary size, with any exponent of zero or below giving 1.
 */
#include "core/utils/math_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvale::Core::Runtime::Utils {
namespace {

TEST(MathUtils, PowBigIntRaisesToNonNegativePowersAndGivesOneOtherwise) {
    struct Case {
        int f;
        int p;
        std::string expected;
    };
    // Expected values are text because 2^64 and 10^40 do not fit in a 64-bit integer. An odd power
    // of -3 keeps the sign and an even one drops it.
    const Case cases[] = {
        {10, 0, "1"},
        {10, -3, "1"},
        {0, 0, "1"},
        {0, 5, "0"},
        {2, 10, "1024"},
        {-3, 3, "-27"},
        {-3, 4, "81"},
        {10, 40, "1" + std::string(40, '0')},
        {2, 64, "18446744073709551616"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtils::PowBigInt(c.f, c.p).get_str(), c.expected) << c.f << "^" << c.p;
    }
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
