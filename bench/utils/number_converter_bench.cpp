/*
 * Times the big-integer formatter on a ten-digit and a forty-digit value, and sets simpler ways of
 * producing text beside it. The inputs are built once, before the cases run, so parsing them is
 * never timed. Each result is passed to DoNotOptimize, which keeps the compiler from dropping the
 * conversion.
 */
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

#include "core/utils/number_converter.h"

namespace {

using Norvale::Core::Runtime::Utils::NumberConverter;
using Norvale::Core::Runtime::Utils::NumberLengthType;

const mpz_class kTenDigits("1234567890");
// Given as text because no 64-bit integer can hold it: those end at twenty digits.
const mpz_class kFortyDigits("1234567890123456789012345678901234567890");

// Grouped in full: VeryLong fits twelve characters.
void BM_ToStringN0_10Digits_Grouped(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            NumberConverter::ToStringN0(kTenDigits, NumberLengthType::VeryLong));
    }
}
BENCHMARK(BM_ToStringN0_10Digits_Grouped);

// Scaled: "1.23 B".
void BM_ToStringN0_10Digits_Scaled(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberConverter::ToStringN0(kTenDigits, NumberLengthType::Short));
    }
}
BENCHMARK(BM_ToStringN0_10Digits_Scaled);

// Scaled: "1.23 HH".
void BM_ToStringN0_40Digits_Scaled(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            NumberConverter::ToStringN0(kFortyDigits, NumberLengthType::VeryLong));
    }
}
BENCHMARK(BM_ToStringN0_40Digits_Scaled);

// Peer: the decimal text alone, which every formatter of a big integer pays.
void BM_Peer_GmpDecimalText_10Digits(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(kTenDigits.get_str());
    }
}
BENCHMARK(BM_Peer_GmpDecimalText_10Digits);

void BM_Peer_GmpDecimalText_40Digits(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(kFortyDigits.get_str());
    }
}
BENCHMARK(BM_Peer_GmpDecimalText_40Digits);

// Peer: the standard library's locale grouping of the same 10-digit value.
struct ThousandsComma : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // The character's numeric value is the group size, so this is a 3 and not the digit '3'. The
    // last size repeats, giving 1,234,567,890.
    std::string do_grouping() const override { return "\3"; }
};

void BM_Peer_StdLocaleGrouping_10Digits(benchmark::State& state) {
    // The locale takes ownership of the facet and frees it, so there is no matching delete.
    // Building it once keeps that cost out of the loop.
    const std::locale grouped(std::locale::classic(), new ThousandsComma);
    const std::uint64_t value = 1234567890;
    for (auto _ : state) {
        // A new stream every time, so its construction and imbue are part of this peer's cost.
        std::ostringstream out;
        out.imbue(grouped);
        out << value;
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_Peer_StdLocaleGrouping_10Digits);

}  // namespace
