#include "core/utils/number_converter.h"

#include "core/utils/math_utils.h"
#include "core/utils/number_format.h"
#include "engine/platform/log.h"

namespace Norvale::Core::Runtime::Utils {

std::string NumberConverter::ToStringN0(const mpz_class& bigInt, NumberLengthType lengthType) {
    std::string text = bigInt.get_str();
    const int length = static_cast<int>(text.size());
    if (length > GetMaxLength(lengthType)) {
        return FormatBigNumberToWord(length, bigInt);
    }
    return FormatBigNumberWithComma(std::move(text));
}

int NumberConverter::GetMaxLength(NumberLengthType lengthType) {
    switch (lengthType) {
        case NumberLengthType::Medium:
            return 6;
        case NumberLengthType::Long:
            return 9;
        case NumberLengthType::VeryLong:
            return 12;
        case NumberLengthType::Short:
            break;
    }
    return 3;
}

std::string NumberConverter::FormatBigNumberWithComma(std::string numberStr) {
    if (numberStr.size() < 4) {
        return numberStr;
    }
    const std::size_t first = numberStr.size() % 3;
    // A length divisible by three starts at 3, as a comma at 0 would lead the text.
    std::size_t insertAt = first == 0 ? 3 : first;
    while (insertAt < numberStr.size()) {
        numberStr.insert(insertAt, 1, ',');
        // Three digits plus the comma just added: 1234567 takes commas at 1 and 5.
        insertAt += 4;
    }
    return numberStr;
}

std::string NumberConverter::FormatBigNumberToWord(int length, const mpz_class& number) {
    int unit = length / 3;
    // A full group of three stays in the lower unit: 123456 has length 6, so unit 1, giving
    // "123.45 K".
    if (length % 3 == 0 && length > 5) {
        --unit;
    }
    // Truncating division leaves three to five digits: the value in units of
    // 1000^unit, in hundredths. Formatting those hundredths directly gives the
    // two truncated decimals without a trip through floating point.
    const mpz_class hundredths = number / MathUtils::PowBigInt(10, 3 * unit - 2);
    numberBuilder_.clear();
    numberBuilder_ += NumberFormat::Current().FormatHundredths(hundredths.get_si());
    numberBuilder_ += ' ';
    numberBuilder_ += GetUnit(unit);
    return numberBuilder_;
}

std::string NumberConverter::GetUnit(int a) {
    switch (a) {
        case 1:
            return "K";
        case 2:
            return "M";
        case 3:
            return "B";
        case 4:
            return "T";
        default:
            // Unit 5, reached at 16 digits, is the first letter unit: 5 - 5 = 0 gives "AA".
            return ConvertToString(a - 5);
    }
}

std::string NumberConverter::ConvertToString(int number) {
    unitBuilder_.clear();
    if (number < 0) {
        engine::Log::Error("NumberConverter.ConvertToString: no unit for a negative number");
        return unitBuilder_;
    }
    const char letter = static_cast<char>(offset_ + number % baseCount_);
    unitBuilder_.append(static_cast<std::size_t>(number / baseCount_) + 2, letter);
    return unitBuilder_;
}

}  // namespace Norvale::Core::Runtime::Utils
