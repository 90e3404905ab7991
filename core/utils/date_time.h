#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>

#include "core/utils/day_of_week.h"
#include "core/utils/time_span.h"
#include "engine/platform/assert.h"

namespace Norvale::Core::Runtime::Utils {

// A calendar date-time in the device's local time: ticks of 100 ns counted
// from 1 January of year 1, 00:00:00, in the proleptic Gregorian calendar.
// Only Now and FromTimePoint know about time zones; all arithmetic here is
// plain calendar arithmetic, so a day is always 24 hours.
class DateTime {
public:
    using NowSource = std::function<DateTime()>;

    constexpr DateTime() = default;
    // The moment `ticks` of 100 ns after the start of year 1.
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    // The time parts are added as plain offsets, so they are not range checked;
    // the date must be a real one.
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : ticks_(DaysSinceYearOne(year, month, day) * TimeSpan::TicksPerDay +
                 hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                 second * TimeSpan::TicksPerSecond) {}

    // The device's local current date-time, or whatever the installed source says.
    static DateTime Now();
    // Replaces the source of Now and returns the previous one; an empty source
    // restores the system clock. Lets a host plug in a clock that resists
    // device clock changes, and tests pin the time.
    static NowSource SetNowSource(NowSource source);
    // Converts a moment of the system clock to the local calendar.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point time);

    // Ticks of 100 ns since the start of year 1.
    constexpr std::int64_t Ticks() const { return ticks_; }
    // The calendar year.
    int Year() const;
    // The month, 1 to 12.
    int Month() const;
    // The day of the month, from 1.
    int Day() const;
    // The hour of the day, 0 to 23.
    int Hour() const;
    // The minute of the hour, 0 to 59.
    int Minute() const;
    // The second of the minute, 0 to 59.
    int Second() const;
    // The millisecond of the second, 0 to 999.
    int Millisecond() const;
    // The day of the week the date falls on.
    DayOfWeek GetDayOfWeek() const;
    // The same day at 00:00:00.
    DateTime Date() const;

    // The moment `days` whole days later (earlier when negative).
    DateTime AddDays(std::int64_t days) const;
    // The moment `seconds` later (earlier when negative).
    DateTime AddSeconds(std::int64_t seconds) const;

    // The moment `span` later.
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    // The moment `span` earlier.
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    // How long after `other` this moment is; negative when before.
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    // Earlier moments order first.
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t DaysSinceYearOne(int year, int month, int day) {
        const std::chrono::year_month_day date{std::chrono::year{year},
                                               std::chrono::month{static_cast<unsigned>(month)},
                                               std::chrono::day{static_cast<unsigned>(day)}};
        ENGINE_ASSERT(date.ok(), "DateTime needs a real calendar date");
        const std::chrono::sys_days yearOne{std::chrono::year{1} / std::chrono::January / 1};
        return (std::chrono::sys_days{date} - yearOne).count();
    }

    std::chrono::year_month_day Calendar() const;
    std::int64_t TicksOfDay() const;

    std::int64_t ticks_ = 0;
};

}  // namespace Norvale::Core::Runtime::Utils
