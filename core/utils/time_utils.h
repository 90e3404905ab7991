#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/utils/date_time.h"
#include "core/utils/day_of_week.h"

namespace Norvale::Core::Runtime::Utils {

// Epoch seconds, server offset, midnights, week days and short duration
// texts. Epoch seconds count whole seconds from 1 January 2015 00:00:00 local.
// Main thread only: FormatTime reuses one shared buffer.
class TimeUtils {
public:
    TimeUtils() = delete;

    static constexpr std::string_view dateFormat = "dd/MMM/yyyy";
    static constexpr std::string_view timeFormat = "HH:mm:ss";
    static constexpr int secondsPerDay = 86400;
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondPerWeek = secondsPerDay * 7;

    // Remembers how far the server clock (in epoch seconds) is ahead of the device.
    static void Setup(int currentTimeServer);

    // Seconds before the epoch come back as the two's-complement pattern of the
    // negative count.
    static std::uint64_t ConvertToTimeInSecond(DateTime time);
    // Whole seconds from 1 January 2015, 00:00:00 to `time`; negative
    // before it.
    static std::int64_t ConvertToTimeInSecondLong(DateTime time);
    // The moment `timeSecond` seconds after 1 January 2015, 00:00:00.
    static DateTime ConvertToDateTime(int timeSecond);
    // Counts too large for the tick range are refused with an error and give the epoch.
    static DateTime ConvertToDateTimeLong(std::int64_t timeSecond);

    // The "current" operations below all include the server offset.
    static int GetCurrentTimeInSecond();
    // Milliseconds since 1 January 2015, 00:00:00.
    static std::int64_t GetCurrentTimeInMilisecond();
    // The current date-time.
    static DateTime GetCurrentDateTime();
    // Epoch seconds of today's midnight.
    static std::uint64_t GetTodayMidnightTimeInSecond();
    // Epoch seconds of midnight on `date`'s day; not shifted by the server
    // offset.
    static std::uint64_t GetMidnightTimeOfDate(DateTime date);

    // The date format and the time format joined by a space.
    static std::string GetDateTimeFormat();
    // The first date strictly after `from` on `dayOfWeek`, at the same time of day.
    static DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek);
    // "Sunday" for 0 to "Saturday" for 6; empty for anything else.
    static std::string_view GetDayOfWeekName(int day);
    // At most two units: "45s", "1m 30s", "1h:1m", "2d:5h". A missing second
    // unit leaves its separator behind ("1m ", "1h:", "1d:").
    static std::string FormatTime(std::int64_t timeInSeconds);

    // Days of the Monday-to-Sunday week around `currentDate`; `dow` is taken as
    // its number with Sunday 0, so Sunday lands before that week's Monday.
    static DateTime GetThisWeekDay(DateTime currentDate, DayOfWeek dow);
    // GetThisWeekDay of the week after `currentDate`'s.
    static DateTime GetNextWeekDay(DateTime currentDate, DayOfWeek dow);
    // GetThisWeekDay of the week before `currentDate`'s.
    static DateTime GetPreviousWeekDay(DateTime currentDate, DayOfWeek dow);
    // Midnight of the latest day on or before `dt` that falls on `startOfWeek`.
    static DateTime StartOfWeek(DateTime dt, DayOfWeek startOfWeek);

private:
    static constexpr DateTime Jan1st2015_{2015, 1, 1};

    static inline std::string strBuilder_;
    static inline int deltaSecondsWithServer_ = 0;
};

}  // namespace Norvale::Core::Runtime::Utils
