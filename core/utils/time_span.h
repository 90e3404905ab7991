#pragma once

#include <compare>
#include <cstdint>

namespace Norvale::Core::Runtime::Utils {

// A signed length of time in ticks of 100 ns: the plain difference of two
// date-times, with no time-zone conversion.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // A length of `ticks` of 100 ns.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // The length in ticks of 100 ns.
    constexpr std::int64_t Ticks() const { return ticks_; }
    // Whole units, truncated toward zero.
    constexpr std::int64_t TotalSeconds() const { return ticks_ / TicksPerSecond; }
    // Whole milliseconds, truncated toward zero.
    constexpr std::int64_t TotalMilliseconds() const { return ticks_ / TicksPerMillisecond; }

    // Shorter spans order first.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Norvale::Core::Runtime::Utils
