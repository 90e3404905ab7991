/*
 * Pins down time formatting, weekday arithmetic, conversion between DateTime and seconds counted
 * from 1 January 2015, and the server clock. Formatting and date helpers are tested on fixed
 * values, while the clock tests install a device clock that moves only on request. There, Setup
 * ties a server time to the device time of that moment, and the current time then grows with the
 * device clock. The offset outlives a single call, so the clock is pinned before Setup runs and
 * the offset is cleared again at the end.
 */
#include "core/utils/time_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/log_capture.h"
#include "tests/core/utils/date_time_printer.h"

namespace Norvale::Core::Runtime::Utils {

namespace {

// Pins the device clock for a test and starts it with no server offset.
class PinnedClock {
public:
    // The installed source captures this, so the object must stay where it was built and outlive
    // the source. SetNowSource hands back the source it replaces, which is kept for the
    // destructor.
    explicit PinnedClock(DateTime now) : now_(now) {
        previous_ = DateTime::SetNowSource([this] { return now_; });
        // Passing the pinned time's own epoch seconds makes server and device agree. The cast to
        // int holds for dates up to 19 January 2083.
        TimeUtils::Setup(static_cast<int>(TimeUtils::ConvertToTimeInSecondLong(now_)));
    }
    ~PinnedClock() {
        // Clears the offset while the pinned source is still installed. After the next line Setup
        // would measure against the restored clock and leave an offset behind.
        TimeUtils::Setup(static_cast<int>(TimeUtils::ConvertToTimeInSecondLong(now_)));
        DateTime::SetNowSource(std::move(previous_));
    }
    // Moves device time only; the offset from Setup stays, so the server time moves by the same
    // span.
    void Advance(TimeSpan span) { now_ = now_ + span; }
    DateTime Now() const { return now_; }

private:
    DateTime now_;
    DateTime::NowSource previous_;
};

TEST(TimeUtils, FormatTimeShowsAtMostTwoUnitsAndKeepsTheDanglingSeparator) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Lower units are cut off, not rounded: 90061 is 1 day, 1 hour, 1 minute and 1 second and
    // shows as 1d:1h. A zero unit in between is skipped, so 3601 gives 1h:1s. When nothing follows
    // the first unit its separator remains, a space after minutes and a colon after hours or days.
    // Negative input reads as 0s.
    const Case cases[] = {
        {0, "0s"},          {-5, "0s"},       {45, "45s"},       {90, "1m 30s"},
        {60, "1m "},        {270, "4m 30s"},  {3600, "1h:"},     {3601, "1h:1s"},
        {3630, "1h:30s"},   {3660, "1h:1m"},  {86400, "1d:"},    {86401, "1d:1s"},
        {86460, "1d:1m"},   {90061, "1d:1h"}, {190800, "2d:5h"}, {86400LL * 400, "400d:"},
        {86399, "23h:59m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

TEST(TimeUtils, DayNamesCoverTheWeekAndNothingElse) {
    const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(TimeUtils::GetDayOfWeekName(day), names[day]);
    }
    // Numbers on either side of 0 to 6 give an empty string.
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(7), "");
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(-1), "");
}

TEST(TimeUtils, WeekDayHelpersOnFixedDates) {
    // 2024-01-01 is a Monday.
    const DateTime monday(2024, 1, 1, 9, 15, 0);
    const DateTime wednesday(2024, 1, 3, 9, 15, 0);
    const DateTime saturday(2024, 1, 6, 9, 15, 0);
    const DateTime sundayAfternoon(2024, 1, 7, 15, 30, 0);
    using Helper = std::function<DateTime(DateTime, DayOfWeek)>;
    struct Case {
        const char* name;
        Helper helper;
        DateTime from;
        DayOfWeek day;
        DateTime expected;
    };
    // Asked for the weekday it starts on, NextDayOfWeek goes a full week ahead. The GetThisWeekDay
    // rows look back: from Sunday 7 January, Monday is the 1st and not the 8th. StartOfWeek drops
    // the time of day, while the other helpers keep it.
    const Case cases[] = {
        {"next Monday from a Monday", TimeUtils::NextDayOfWeek, monday, DayOfWeek::Monday,
         monday.AddDays(7)},
        {"next Tuesday from a Monday", TimeUtils::NextDayOfWeek, monday, DayOfWeek::Tuesday,
         monday.AddDays(1)},
        {"next Sunday from a Saturday", TimeUtils::NextDayOfWeek, saturday, DayOfWeek::Sunday,
         saturday.AddDays(1)},
        {"this week's Monday from a Wednesday", TimeUtils::GetThisWeekDay, wednesday,
         DayOfWeek::Monday, wednesday.AddDays(-2)},
        {"this week's Sunday from a Wednesday", TimeUtils::GetThisWeekDay, wednesday,
         DayOfWeek::Sunday, wednesday.AddDays(-3)},
        {"this week's Monday from a Sunday", TimeUtils::GetThisWeekDay, sundayAfternoon,
         DayOfWeek::Monday, sundayAfternoon.AddDays(-6)},
        {"next week's Friday from a Wednesday", TimeUtils::GetNextWeekDay, wednesday,
         DayOfWeek::Friday, wednesday.AddDays(9)},
        {"last week's Monday from a Wednesday", TimeUtils::GetPreviousWeekDay, wednesday,
         DayOfWeek::Monday, wednesday.AddDays(-9)},
        {"week from Monday of a Sunday", TimeUtils::StartOfWeek, sundayAfternoon, DayOfWeek::Monday,
         DateTime(2024, 1, 1)},
        {"week from Sunday of a Sunday", TimeUtils::StartOfWeek, sundayAfternoon, DayOfWeek::Sunday,
         DateTime(2024, 1, 7)},
        {"week from Thursday of a Wednesday", TimeUtils::StartOfWeek, wednesday,
         DayOfWeek::Thursday, DateTime(2023, 12, 28)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.helper(c.from, c.day), c.expected) << c.name;
    }
}

TEST(TimeUtils, EpochSecondsCountWholeSecondsTruncatedTowardZero) {
    const DateTime epoch(2015, 1, 1);
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(epoch), 0u);
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(DateTime(2015, 1, 2)), 86400u);
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(epoch + TimeSpan(TimeSpan::TicksPerSecond * 3 / 2)),
              1u);
    // Half a second early still counts as 0, not -1; a full second early is -1.
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(epoch - TimeSpan(TimeSpan::TicksPerSecond / 2)),
              0);
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(DateTime(2014, 12, 31, 23, 59, 59)), -1);
    // The unsigned form wraps -1 to the top of the 64-bit range, so a date before the epoch reads
    // as a huge count.
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(DateTime(2014, 12, 31, 23, 59, 59)), UINT64_MAX);
    EXPECT_EQ(TimeUtils::GetMidnightTimeOfDate(DateTime(2015, 1, 2, 13, 45, 10)), 86400u);
}

TEST(TimeUtils, EpochSecondsConvertBackToDateTimes) {
    EXPECT_EQ(TimeUtils::ConvertToDateTime(86400), DateTime(2015, 1, 2));
    EXPECT_EQ(TimeUtils::ConvertToDateTime(-1), DateTime(2014, 12, 31, 23, 59, 59));
    // INT32_MAX seconds only fit once the product is formed in 64 bits.
    EXPECT_EQ(TimeUtils::ConvertToDateTime(INT32_MAX), DateTime(2083, 1, 19, 3, 14, 7));
    EXPECT_EQ(TimeUtils::ConvertToDateTimeLong(20'000'000'000LL),
              DateTime(2648, 10, 10, 11, 33, 20));

    // At both extremes the tick count would leave the 64-bit range. The conversion falls back to
    // the epoch, and the two calls log two errors.
    engine::LogCapture log;
    EXPECT_EQ(TimeUtils::ConvertToDateTimeLong(INT64_MAX), DateTime(2015, 1, 1));
    EXPECT_EQ(TimeUtils::ConvertToDateTimeLong(INT64_MIN), DateTime(2015, 1, 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(TimeUtils, SetupMakesTheCurrentTimeTheServerTimeAndItCountsOnWithTheDevice) {
    PinnedClock clock(DateTime(2024, 5, 1, 12, 0, 0));
    TimeUtils::Setup(1000);
    EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 1000);
    EXPECT_EQ(TimeUtils::GetCurrentTimeInMilisecond(), 1'000'000);

    // 57 tenths are 5.7 s, so whole seconds read 1005 while the milliseconds and the DateTime keep
    // the remaining 0.7 s.
    clock.Advance(TimeSpan(57 * TimeSpan::TicksPerSecond / 10));
    EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 1005);
    EXPECT_EQ(TimeUtils::GetCurrentTimeInMilisecond(), 1'005'700);
    EXPECT_EQ(TimeUtils::GetCurrentDateTime(),
              TimeUtils::ConvertToDateTime(1005) + TimeSpan(7 * TimeSpan::TicksPerSecond / 10));
}

TEST(TimeUtils, TodaysMidnightIsTakenOnTheServersSideOfTheDayChange) {
    PinnedClock clock(DateTime(2024, 5, 1, 23, 59, 0));
    EXPECT_EQ(TimeUtils::GetTodayMidnightTimeInSecond(),
              TimeUtils::ConvertToTimeInSecond(DateTime(2024, 5, 1)));

    // The server is two minutes ahead, already on 2 May.
    TimeUtils::Setup(TimeUtils::GetCurrentTimeInSecond() + 120);
    EXPECT_EQ(TimeUtils::GetCurrentDateTime(), DateTime(2024, 5, 2, 0, 1, 0));
    // The device still shows 23:59 on 1 May, so a midnight taken from its clock would be a day too
    // early.
    EXPECT_EQ(TimeUtils::GetTodayMidnightTimeInSecond(),
              TimeUtils::ConvertToTimeInSecond(DateTime(2024, 5, 2)));
}

TEST(TimeUtils, DateTimeFormatJoinsTheDateAndTimeFormats) {
    EXPECT_EQ(TimeUtils::GetDateTimeFormat(), "dd/MMM/yyyy HH:mm:ss");
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
