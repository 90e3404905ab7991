/*
 * Checks how a date-time packs a calendar moment into ticks and unpacks it, how it turns a system
 * clock point into local wall-clock time, and how the source of the current time can be replaced.
 * Local conversions run under a pinned time zone. The zone and the time source are shared by the
 * whole process, so a test that changes either puts it back.
 */
#include "core/utils/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/random_generator.h"
#include "tests/core/utils/date_time_printer.h"

namespace Norvale::Core::Runtime::Utils {

namespace {

using std::chrono::system_clock;

// Switches the process to a POSIX time-zone rule for one test; the rule
// string needs no zone database on the machine.
class ScopedTimeZone {
public:
    // Copies the old value before setenv, which may invalidate the pointer getenv returned. The
    // tzset call comes last because it makes the C library read the new rule.
    explicit ScopedTimeZone(const char* rule) {
        if (const char* current = std::getenv("TZ")) {
            previous_ = current;
        }
        setenv("TZ", rule, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, so that the destructor can tell this from a TZ set to an
    // empty string.
    std::optional<std::string> previous_;
};

struct CalendarCase {
    int year, month, day, hour, minute, second;
    DayOfWeek dayOfWeek;
};

TEST(DateTime, CalendarPartsAndWeekDaysSurviveTheTickEncoding) {
    // The rows include a moment before 1970, the leap day of 2000, and 1 March 2100, in a year
    // without a leap day because 2100 divides by 100 but not by 400.
    const CalendarCase cases[] = {
        {1, 1, 1, 0, 0, 0, DayOfWeek::Monday},
        {1969, 12, 31, 23, 59, 59, DayOfWeek::Wednesday},
        {2000, 2, 29, 12, 30, 15, DayOfWeek::Tuesday},
        {2015, 1, 1, 0, 0, 0, DayOfWeek::Thursday},
        {2024, 1, 7, 15, 30, 0, DayOfWeek::Sunday},
        {2100, 3, 1, 6, 7, 8, DayOfWeek::Monday},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        const DateTime time(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(time.Year(), c.year);
        EXPECT_EQ(time.Month(), c.month);
        EXPECT_EQ(time.Day(), c.day);
        EXPECT_EQ(time.Hour(), c.hour);
        EXPECT_EQ(time.Minute(), c.minute);
        EXPECT_EQ(time.Second(), c.second);
        EXPECT_EQ(time.GetDayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(time.Date(), DateTime(c.year, c.month, c.day));
    }
}

TEST(DateTime, TicksBeforeYearOneBelongToTheDayBefore) {
    // Tick -1 is the last one before midnight on 1 January of year 1. Its day has to be rounded
    // down; rounding towards zero would give that Monday instead of the Sunday before.
    const DateTime lastTick(-1);
    EXPECT_EQ(lastTick.Year(), 0);
    EXPECT_EQ(lastTick.Month(), 12);
    EXPECT_EQ(lastTick.Day(), 31);
    EXPECT_EQ(lastTick.Hour(), 23);
    EXPECT_EQ(lastTick.Millisecond(), 999);
    EXPECT_EQ(lastTick.GetDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(lastTick.Date(), DateTime(1, 1, 1).AddDays(-1));
}

TEST(DateTime, FromTimePointMatchesTheCLibraryLocalCalendar) {
    // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC. Summer time runs from the
    // last Sunday in March to the last Sunday in October.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    engine::RandomGenerator random(2015);
    for (int i = 0; i < 2000; ++i) {
        // Any second from 1970 to about 2106, with a sub-second part.
        const std::time_t seconds = random.NextUInt();
        // A tick is 100 ns: 1,234,567 ticks become 123,456 microseconds here and an expected 123
        // milliseconds below.
        const auto ticks = random.Range(0, 10'000'000);
        const auto moment =
            system_clock::from_time_t(seconds) + std::chrono::microseconds(ticks / 10);
        std::tm local{};
        ASSERT_NE(localtime_r(&seconds, &local), nullptr);
        const DateTime time = DateTime::FromTimePoint(moment);
        ASSERT_EQ(time.Year(), local.tm_year + 1900) << seconds;
        ASSERT_EQ(time.Month(), local.tm_mon + 1) << seconds;
        ASSERT_EQ(time.Day(), local.tm_mday) << seconds;
        ASSERT_EQ(time.Hour(), local.tm_hour) << seconds;
        ASSERT_EQ(time.Minute(), local.tm_min) << seconds;
        ASSERT_EQ(time.Second(), local.tm_sec) << seconds;
        ASSERT_EQ(static_cast<int>(time.GetDayOfWeek()), local.tm_wday) << seconds;
        ASSERT_EQ(time.Millisecond(), ticks / 10'000) << seconds;
    }
}

TEST(DateTime, DifferencesAreWallClockDifferencesAcrossADaylightSavingChange) {
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2024-03-31 00:30 and 01:30 UTC: clocks jump from 02:00 to 03:00 between them.
    const auto before = system_clock::from_time_t(1711845000);
    const auto after = before + std::chrono::hours(1);
    const DateTime localBefore = DateTime::FromTimePoint(before);
    const DateTime localAfter = DateTime::FromTimePoint(after);
    EXPECT_EQ(localBefore, DateTime(2024, 3, 31, 1, 30, 0));
    EXPECT_EQ(localAfter, DateTime(2024, 3, 31, 3, 30, 0));
    // Only one hour passes, but the clocks go from 01:30 at UTC+1 to 03:30 at UTC+2.
    EXPECT_EQ((localAfter - localBefore).TotalSeconds(), 2 * 3600);
}

TEST(DateTime, NowFollowsTheInstalledSourceUntilItIsRemoved) {
    const DateTime pinned(2020, 6, 1, 8, 0, 0);
    // The lambda refers to the local `pinned`, so it must be uninstalled before the test returns.
    // EXPECT_EQ does not end the test on failure, so the restoring line is still reached.
    DateTime::NowSource previous = DateTime::SetNowSource([&] { return pinned; });
    EXPECT_EQ(DateTime::Now(), pinned);
    DateTime::SetNowSource(std::move(previous));

    const DateTime before = DateTime::FromTimePoint(system_clock::now());
    const DateTime now = DateTime::Now();
    const DateTime after = DateTime::FromTimePoint(system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
