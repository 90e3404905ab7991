#pragma once

#include <gmpxx.h>

#include <string>

#include "core/utils/number_length_type.h"

namespace Norvale::Core::Runtime::Utils {

// Short display texts for big integers: "1,234,567" while the number fits the
// chosen width, "1.23 M" once it does not. Units run K, M, B, T, then "AA" to
// "ZZ", "AAA" and on without end. Main thread only: the unit and number texts
// are built in shared buffers.
class NumberConverter {
public:
    NumberConverter() = delete;

    // The sign counts as a character, both for the width and for the comma
    // positions, so "-123456" groups as "-,123,456".
    static std::string ToStringN0(const mpz_class& bigInt, NumberLengthType lengthType);
    // The letter unit for `number`: 0 gives "AA", 25 "ZZ", 26 "AAA". Negative
    // numbers have no unit: an error and the empty text.
    static std::string ConvertToString(int number);

private:
    static int GetMaxLength(NumberLengthType lengthType);
    static std::string FormatBigNumberWithComma(std::string numberStr);
    static std::string FormatBigNumberToWord(int length, const mpz_class& number);
    static std::string GetUnit(int a);

    static inline std::string unitBuilder_;
    static inline std::string numberBuilder_;
    static constexpr int baseCount_ = 26;
    static constexpr int offset_ = 65;
};

}  // namespace Norvale::Core::Runtime::Utils
