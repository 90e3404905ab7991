/*
 * Checks that a clock counts on from one wall reading by as much as a monotonic source has
 * advanced, and that the current clock can be replaced and put back.
 */
#include "engine/platform/clock_service.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::ClockService;
using namespace std::chrono_literals;

TEST(ClockServiceTest, MovesOnWithTheMonotonicClockFromTheWallReadingAtStart) {
    std::chrono::nanoseconds monotonic = 5'000s;
    const ClockService::WallClock::time_point wall{1'700'000'000s};
    // The source starts at 5,000 s, so its first reading has to be subtracted: a clock that added
    // it raw would be 5,000 s ahead at once.
    ClockService clock(wall, [&] { return monotonic; });
    EXPECT_EQ(clock.Now(), wall);

    monotonic += 3'600s + 250ms;
    EXPECT_EQ(clock.Now(), wall + 3'600s + 250ms);
}

TEST(ClockServiceTest, DeviceClockStartsAtTheWallClockAndNeverGoesBack) {
    const auto before = ClockService::WallClock::now();
    ClockService clock;
    const auto first = clock.Now();
    const auto second = clock.Now();
    EXPECT_LE(second - first, 1min);
    EXPECT_GE(second, first);
    EXPECT_LE(std::chrono::abs(first - before), 1min);
}

TEST(ClockServiceTest, InstalledServiceIsCurrentUntilReplaced) {
    ClockService::WallClock::time_point wall{42s};
    ClockService pinned(wall, [] { return 0ns; });
    EXPECT_EQ(ClockService::SetCurrent(&pinned), nullptr);
    EXPECT_EQ(ClockService::Current().Now(), wall);
    // `pinned` is a local, so it must be uninstalled before the test ends. Current still returns a
    // clock afterwards.
    EXPECT_EQ(ClockService::SetCurrent(nullptr), &pinned);
    EXPECT_NE(&ClockService::Current(), &pinned);
}

}  // namespace
