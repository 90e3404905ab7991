/*
 * Converts date-times to and from second counts, keeps a clock in step with the server, finds week
 * days and writes short duration texts. Setup stores one offset in seconds, which the current-time
 * methods add to the device clock; until it runs, the offset is 0 and they give device time. The
 * conversions and week-day methods work just from the values passed in.
 */
#include "core/utils/time_utils.h"

#include <limits>

#include "engine/platform/log.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

int DayNumber(DayOfWeek day) {
    return static_cast<int>(day);
}

}  // namespace

void TimeUtils::Setup(int currentTimeServer) {
    // Narrowing to 32 bits wraps, as the server's own 32-bit counts do.
    const auto deviceSeconds = static_cast<int>(ConvertToTimeInSecondLong(DateTime::Now()));
    // Server 1000 against device 990 stores 10; at device 1050 GetCurrentTimeInSecond then gives
    // 1060. The subtraction runs in 64 bits, as two ints far apart could overflow.
    deltaSecondsWithServer_ =
        static_cast<int>(static_cast<std::int64_t>(currentTimeServer) - deviceSeconds);
}

std::uint64_t TimeUtils::ConvertToTimeInSecond(DateTime time) {
    return static_cast<std::uint64_t>(ConvertToTimeInSecondLong(time));
}

std::int64_t TimeUtils::ConvertToTimeInSecondLong(DateTime time) {
    // Truncation is toward zero, so half a second before the epoch gives 0, not -1.
    return (time - Jan1st2015_).TotalSeconds();
}

DateTime TimeUtils::ConvertToDateTime(int timeSecond) {
    return Jan1st2015_.AddSeconds(timeSecond);
}

DateTime TimeUtils::ConvertToDateTimeLong(std::int64_t timeSecond) {
    // Leaves room for the epoch's own ticks, so their sum with the converted seconds stays within
    // 64 bits.
    constexpr std::int64_t kLimit =
        std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerSecond -
        Jan1st2015_.Ticks() / TimeSpan::TicksPerSecond;
    if (timeSecond > kLimit || timeSecond < -kLimit) {
        engine::Log::Error("TimeUtils.ConvertToDateTimeLong: seconds out of the date-time range");
        return Jan1st2015_;
    }
    return Jan1st2015_.AddSeconds(timeSecond);
}

int TimeUtils::GetCurrentTimeInSecond() {
    // Narrowed the same way as in Setup, so a wrap in both cancels out in the sum.
    const auto deviceSeconds = static_cast<int>(ConvertToTimeInSecondLong(DateTime::Now()));
    return static_cast<int>(static_cast<std::int64_t>(deviceSeconds) + deltaSecondsWithServer_);
}

std::int64_t TimeUtils::GetCurrentTimeInMilisecond() {
    // The offset is widened before the multiplication: as an int, the product would overflow
    // beyond about 24 days.
    return (DateTime::Now() - Jan1st2015_).TotalMilliseconds() +
           static_cast<std::int64_t>(deltaSecondsWithServer_) * 1000;
}

DateTime TimeUtils::GetCurrentDateTime() {
    return DateTime::Now().AddSeconds(deltaSecondsWithServer_);
}

std::uint64_t TimeUtils::GetTodayMidnightTimeInSecond() {
    // The offset goes in before the time of day is cut off, so device 23:59:50 with an offset of
    // 20 already counts as the next day.
    return ConvertToTimeInSecond(GetCurrentDateTime().Date());
}

std::uint64_t TimeUtils::GetMidnightTimeOfDate(DateTime date) {
    return ConvertToTimeInSecond(date.Date());
}

std::string TimeUtils::GetDateTimeFormat() {
    std::string format(dateFormat);
    format += ' ';
    format += timeFormat;
    return format;
}

DateTime TimeUtils::NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek) {
    const int current = DayNumber(from.GetDayOfWeek());
    const int wanted = DayNumber(dayOfWeek);
    // A day not later in the week moves on by seven: Friday to Monday gives 8 - 5 = 3 days, and
    // the same day gives 7.
    const int target = current < wanted ? wanted : wanted + 7;
    return from.AddDays(target - current);
}

std::string_view TimeUtils::GetDayOfWeekName(int day) {
    static constexpr std::string_view kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
    if (day < 0 || day > 6) {
        return {};
    }
    return kNames[day];
}

std::string TimeUtils::FormatTime(std::int64_t timeInSeconds) {
    strBuilder_.clear();
    if (timeInSeconds <= 0) {
        strBuilder_ = "0s";
        return strBuilder_;
    }
    const std::int64_t days = timeInSeconds / secondsPerDay;
    const std::int64_t hours = timeInSeconds / secondsPerHour % 24;
    const std::int64_t minutes = timeInSeconds / secondsPerMinute % 60;
    const std::int64_t seconds = timeInSeconds % 60;
    // The separator goes out with the first unit, before we know whether a
    // second unit follows; callers rely on the texts this gives.
    bool firstWritten = false;
    if (days >= 1) {
        strBuilder_ += std::to_string(days) + "d:";
        firstWritten = true;
    }
    if (hours >= 1) {
        strBuilder_ += std::to_string(hours) + "h";
        if (firstWritten) {
            return strBuilder_;
        }
        strBuilder_ += ':';
        firstWritten = true;
    }
    if (minutes >= 1) {
        strBuilder_ += std::to_string(minutes) + "m";
        // A second unit ends the text and drops the rest: 3661 gives "1h:1m".
        if (firstWritten) {
            return strBuilder_;
        }
        strBuilder_ += ' ';
    }
    // Reached with at most one unit written, so 3605 gives "1h:5s".
    if (seconds >= 1) {
        strBuilder_ += std::to_string(seconds) + "s";
    }
    return strBuilder_;
}

DateTime TimeUtils::GetThisWeekDay(DateTime currentDate, DayOfWeek dow) {
    int current = DayNumber(currentDate.GetDayOfWeek());
    if (current == 0) {
        // Sunday closes the week here: from a Sunday, Monday is 1 - 7 = -6 days away.
        current = 7;
    }
    return currentDate.AddDays(DayNumber(dow) - current);
}

DateTime TimeUtils::GetNextWeekDay(DateTime currentDate, DayOfWeek dow) {
    return GetThisWeekDay(currentDate.AddDays(7), dow);
}

DateTime TimeUtils::GetPreviousWeekDay(DateTime currentDate, DayOfWeek dow) {
    return GetThisWeekDay(currentDate.AddDays(-7), dow);
}

DateTime TimeUtils::StartOfWeek(DateTime dt, DayOfWeek startOfWeek) {
    // Adding 7 keeps the remainder from going negative: Sunday with a Monday start gives (7 - 1) %
    // 7 = 6 days back.
    const int diff = (7 + (DayNumber(dt.GetDayOfWeek()) - DayNumber(startOfWeek))) % 7;
    return dt.Date().AddDays(-diff);
}

}  // namespace Norvale::Core::Runtime::Utils
