/*
 * Turns clock readings into local tick counts and tick counts back into calendar fields. Now asks
 * the installed source first and otherwise passes the system clock through FromTimePoint. The
 * getters split the ticks into a day number, which Calendar and GetDayOfWeek turn into dates, and
 * a remainder within the day, which gives the time fields. The installed source is shared state
 * without a lock, so replacing it must not overlap with calls to Now.
 */
#include "core/utils/date_time.h"

#include <ctime>
#include <utility>

namespace Norvale::Core::Runtime::Utils {
namespace {

// A function-local static is built on first use, so Now also works from another file's static
// initialisers.
DateTime::NowSource& Source() {
    static DateTime::NowSource source;
    return source;
}

// Ticks before year 1 must still land on the day they belong to.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // Division truncates towards zero, so tick -1 would give day 0; its negative remainder moves
    // it to day -1, 31 December of year 0.
    std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

constexpr std::chrono::sys_days kYearOne{std::chrono::year{1} / std::chrono::January / 1};

}  // namespace

DateTime DateTime::Now() {
    if (Source()) {
        return Source()();
    }
    return FromTimePoint(std::chrono::system_clock::now());
}

DateTime::NowSource DateTime::SetNowSource(NowSource source) {
    return std::exchange(Source(), std::move(source));
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = time.time_since_epoch();
    // Floor, not truncation, keeps the remainder non-negative before 1970: -0.5 s becomes second
    // -1 plus 0.5 s.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    [[maybe_unused]] const bool converted = localtime_r(&seconds, &local) != nullptr;
    ENGINE_ASSERT(converted, "the C library could not convert the time to local time");
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    const DateTime wholeSecond(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec);
    // localtime_r handles whole seconds only, so the fraction is added back here in 100 ns ticks.
    return wholeSecond +
           TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch - wholeSeconds).count());
}

std::chrono::year_month_day DateTime::Calendar() const {
    return std::chrono::year_month_day{kYearOne +
                                       std::chrono::days{FloorDiv(ticks_, TimeSpan::TicksPerDay)}};
}

std::int64_t DateTime::TicksOfDay() const {
    // Flooring keeps this from 0 up to, but not including, TicksPerDay, even for negative ticks.
    return ticks_ - FloorDiv(ticks_, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerHour);
}

int DateTime::Minute() const {
    // At 13:45 the day holds 825 whole minutes, and 825 % 60 leaves 45.
    return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerMinute % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerSecond % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerMillisecond % 1000);
}

DayOfWeek DateTime::GetDayOfWeek() const {
    const std::chrono::weekday weekday{kYearOne +
                                       std::chrono::days{FloorDiv(ticks_, TimeSpan::TicksPerDay)}};
    // c_encoding counts from Sunday as 0, matching DayOfWeek, so the cast needs no table.
    return static_cast<DayOfWeek>(weekday.c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - TicksOfDay());
}

DateTime DateTime::AddDays(std::int64_t days) const {
    return *this + TimeSpan(days * TimeSpan::TicksPerDay);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return *this + TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

}  // namespace Norvale::Core::Runtime::Utils
