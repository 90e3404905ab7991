/*
 * Checks how big integers become short display text: grouped with commas while they fit the width
 * of the chosen length, otherwise scaled by thousands and given a unit. Units run through K, M, B
 * and T and then on to repeated letters. Tables cover the edges, and grouped output is also
 * compared with Python's. The number format is shared state, so it is swapped through a scope
 * object.
 */
#include "core/utils/number_converter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/number_format.h"
#include "engine/platform/log_capture.h"
#include "engine/platform/random_generator.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

using Length = NumberLengthType;

class ScopedNumberFormat {
public:
    // The current format is copied into `previous_` before the new one replaces it.
    explicit ScopedNumberFormat(NumberFormat format) : previous_(NumberFormat::Current()) {
        NumberFormat::SetCurrent(std::move(format));
    }
    ~ScopedNumberFormat() { NumberFormat::SetCurrent(previous_); }

private:
    NumberFormat previous_;
};

struct TextCase {
    const char* number;
    Length length;
    const char* text;
};

TEST(NumberConverter, ToStringN0GroupsWhatFitsAndScalesWhatDoesNot) {
    // 10^93 is 31 groups of three zeros. K, M, B and T take the first four and AA is the fifth, so
    // this is letter unit 26, AAA. The string is a named local because the table keeps only a
    // pointer to its text.
    const std::string ninetyFourDigits = "1" + std::string(93, '0');
    // The widths are 3, 6, 9 and 12 characters from Short to VeryLong. Scaled text is cut, not
    // rounded, to two decimals and drops trailing zeros: 1999 gives 1.99 K and 1001 gives 1 K. A
    // length outside the enum scales 1234 just as Short would.
    const TextCase cases[] = {
        {"0", Length::Short, "0"},
        {"999", Length::Short, "999"},
        {"1000", Length::Short, "1 K"},
        {"1001", Length::Short, "1 K"},
        {"1010", Length::Short, "1.01 K"},
        {"1050", Length::Short, "1.05 K"},
        {"1999", Length::Short, "1.99 K"},
        {"100000", Length::Short, "100 K"},
        {"999999", Length::Short, "999.99 K"},
        {"1000000", Length::Short, "1 M"},
        {"123456", Length::Medium, "123,456"},
        {"1234567", Length::Medium, "1.23 M"},
        {"123456789", Length::Long, "123,456,789"},
        {"1234567890", Length::Long, "1.23 B"},
        {"1234", Length::VeryLong, "1,234"},
        {"1234567890", Length::VeryLong, "1,234,567,890"},
        {"123456789012", Length::VeryLong, "123,456,789,012"},
        {"1234567890123", Length::VeryLong, "1.23 T"},
        {"123456789012345", Length::VeryLong, "123.45 T"},
        {"1234567890123456", Length::VeryLong, "1.23 AA"},
        {"123456789012345678", Length::VeryLong, "123.45 AA"},
        {"1234567890123456789", Length::VeryLong, "1.23 BB"},
        {ninetyFourDigits.c_str(), Length::VeryLong, "1 AAA"},
        {"1234", static_cast<Length>(9), "1.23 K"},
        // The sign counts as a character, for the width and for the commas.
        {"-1234", Length::VeryLong, "-1,234"},
        {"-123456", Length::VeryLong, "-,123,456"},
        {"-999", Length::Short, "-0.99 K"},
        {"-1000", Length::Short, "-1 K"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NumberConverter::ToStringN0(mpz_class(c.number), c.length), c.text) << c.number;
    }
}

TEST(NumberConverter, LetterUnitsRepeatOneLetterMoreEachRoundOfTheAlphabet) {
    // The letter is the number modulo 26, and it is repeated number / 26 + 2 times: 53 gives
    // remainder 1 and quotient 2, so B four times.
    const std::pair<int, const char*> cases[] = {
        {0, "AA"}, {1, "BB"}, {25, "ZZ"}, {26, "AAA"}, {52, "AAAA"}, {53, "BBBB"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(NumberConverter::ConvertToString(number), text) << number;
    }
}

TEST(NumberConverter, NegativeLetterUnitIsRefused) {
    engine::LogCapture log;
    // A negative number yields no letters, only empty text and one logged error per call.
    EXPECT_EQ(NumberConverter::ConvertToString(-1), "");
    EXPECT_EQ(NumberConverter::ConvertToString(-100), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(NumberConverter, ScaledTextUsesTheCurrentNumberFormatButGroupingStaysCommas) {
    ScopedNumberFormat german({.decimalSeparator = ",", .groupSeparator = "."});
    // The decimal comma comes from the current format, while the group separator set to a full
    // stop is not used in the second result.
    EXPECT_EQ(NumberConverter::ToStringN0(mpz_class(1234567), Length::Medium), "1,23 M");
    EXPECT_EQ(NumberConverter::ToStringN0(mpz_class(123456), Length::Medium), "123,456");
}

bool PythonAvailable() {
    return std::system("command -v python3 >/dev/null 2>&1") == 0;
}

// Random non-negative integers of 1 to 12 digits: every one of them fits the
// VeryLong width and is shown grouped.
std::vector<std::string> RandomNumbers(int count) {
    engine::RandomGenerator random(90210);
    // Starts with edge values, among them 0, which the random part cannot produce.
    std::vector<std::string> numbers = {"0", "999", "1000", "999999999999", "100000000000"};
    while (static_cast<int>(numbers.size()) < count) {
        const int digits = random.Range(1, 13);
        // The first digit runs from 1 to 9, since Python would drop a leading zero and the number
        // would have fewer digits than drawn.
        std::string number(1, static_cast<char>('1' + random.Range(0, 9)));
        for (int i = 1; i < digits; ++i) {
            number += static_cast<char>('0' + random.Range(0, 10));
        }
        numbers.push_back(number);
    }
    return numbers;
}

TEST(NumberConverter, GroupedTextAgreesWithPythonsThousandsGrouping) {
    if (!PythonAvailable()) {
        GTEST_SKIP() << "python3 is not on PATH";
    }
    const std::vector<std::string> numbers = RandomNumbers(5000);
    // The process id keeps test processes running side by side from sharing a file.
    const auto input = std::filesystem::temp_directory_path() /
                       ("number_converter_" + std::to_string(getpid()) + ".txt");
    {
        // The inner block closes the file, so that its content is flushed before Python opens it.
        std::ofstream file(input);
        for (const std::string& number : numbers) {
            file << number << '\n';
        }
    }
    // The line break after the import is needed because Python allows no for loop after a
    // semicolon on the same line.
    const std::string command =
        "python3 -c 'import sys\nfor line in open(sys.argv[1]): "
        "print(f\"{int(line):,}\")' " +
        input.string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> expected;
    // The longest line, 999,999,999,999, has 15 characters, so each read takes a whole line with
    // its line break.
    char buffer[64];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        expected.push_back(line);
    }
    const int status = pclose(pipe);
    // Removed before the checks below, which leave the test at once on failure.
    std::filesystem::remove(input);
    ASSERT_EQ(status, 0);
    // Must come before the loop, which indexes both lists by the same position.
    ASSERT_EQ(expected.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ASSERT_EQ(NumberConverter::ToStringN0(mpz_class(numbers[i]), Length::VeryLong), expected[i])
            << numbers[i];
    }
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
