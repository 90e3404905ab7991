#pragma once

#include <gmpxx.h>

namespace Norvale::Core::Runtime::Utils {

// Arithmetic on big integers the number texts need.
class MathUtils {
public:
    MathUtils() = delete;

    // `f` to the power `p`; any `p` of 0 or less gives 1.
    static mpz_class PowBigInt(int f, int p);
};

}  // namespace Norvale::Core::Runtime::Utils
