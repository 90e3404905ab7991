/*
 * Raises an int to an int power with GMP, so the result can outgrow the built-in integer types.
 */
#include "core/utils/math_utils.h"

namespace Norvale::Core::Runtime::Utils {

mpz_class MathUtils::PowBigInt(int f, int p) {
    mpz_class result = 1;
    if (p > 0) {
        const mpz_class base = f;
        mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(p));
    }
    return result;
}

}  // namespace Norvale::Core::Runtime::Utils
