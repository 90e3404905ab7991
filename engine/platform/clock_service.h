#pragma once

#include <chrono>
#include <functional>

namespace engine {

// The current date-time, kept right when the user changes the device clock:
// the wall clock is read once, when the service is made, and moved on by a
// monotonic clock from then on. The device's monotonic clock keeps counting
// while the device sleeps, so time spent suspended is included.
class ClockService {
public:
    using WallClock = std::chrono::system_clock;
    // Readings of a clock that never goes back, from any fixed origin.
    using MonotonicSource = std::function<std::chrono::nanoseconds()>;

    // The device's clocks.
    ClockService();
    // An empty source stands for the device's monotonic clock.
    ClockService(WallClock::time_point wallAtStart, MonotonicSource monotonic);

    WallClock::time_point Now() const;

    // The service the game reads: the device's unless another is installed.
    static ClockService& Current();
    // Installs `service` (not owned; it must outlive its use) and returns the
    // one it replaces, or null when that was the device's. Null restores the
    // device's. Main thread only, like everything that reads it.
    static ClockService* SetCurrent(ClockService* service);

private:
    WallClock::time_point wallAtStart_;
    MonotonicSource monotonic_;
    std::chrono::nanoseconds monotonicAtStart_;
};

}  // namespace engine
