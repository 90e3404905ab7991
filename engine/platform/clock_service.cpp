/*
 * Works out the date-time as a wall-clock reading from the start plus the monotonic time passed
 * since. One service at a time may be installed; with none, a shared device service answers.
 */
#include "engine/platform/clock_service.h"

#include <time.h>

#include <utility>

namespace engine {

namespace {

// CLOCK_BOOTTIME counts suspended time too, where CLOCK_MONOTONIC (and so
// std::chrono::steady_clock on Linux and Android) stops while the device sleeps.
std::chrono::nanoseconds DeviceMonotonic() {
#ifdef CLOCK_BOOTTIME
    // Where this clock is undefined or its reading fails, the steady clock below answers instead.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }
#endif
    return std::chrono::steady_clock::now().time_since_epoch();
}

ClockService* installed = nullptr;

}  // namespace

ClockService::ClockService() : ClockService(WallClock::now(), DeviceMonotonic) {}

// Members initialise in declaration order, so the source is in place before its first reading is
// taken.
ClockService::ClockService(WallClock::time_point wallAtStart, MonotonicSource monotonic)
    : wallAtStart_(wallAtStart),
      monotonic_(monotonic ? std::move(monotonic) : MonotonicSource(DeviceMonotonic)),
      monotonicAtStart_(monotonic_()) {}

ClockService::WallClock::time_point ClockService::Now() const {
    return wallAtStart_ +
           std::chrono::duration_cast<WallClock::duration>(monotonic_() - monotonicAtStart_);
}

ClockService& ClockService::Current() {
    if (installed != nullptr) {
        return *installed;
    }
    // Made on first use, which is when its wall clock is read.
    static ClockService device;
    return device;
}

ClockService* ClockService::SetCurrent(ClockService* service) {
    return std::exchange(installed, service);
}

}  // namespace engine
