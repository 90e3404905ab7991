#pragma once

#include <chrono>

#include "core/utils/date_time.h"
#include "engine/platform/clock_service.h"

namespace process_test {

// Installs a clock service that stands still until Advance moves it, and
// puts the previous one back when it goes. Starts in mid-2024, where epoch
// seconds are far beyond what a float holds exactly.
class PinnedClock {
public:
    PinnedClock()
        : service_(std::chrono::sys_days{std::chrono::year{2024} / 6 / 12} + std::chrono::hours{9},
                   [this] { return monotonic_; }),
          previous_(engine::ClockService::SetCurrent(&service_)) {}
    ~PinnedClock() { engine::ClockService::SetCurrent(previous_); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

    void Advance(std::chrono::nanoseconds by) { monotonic_ += by; }

private:
    std::chrono::nanoseconds monotonic_{0};
    engine::ClockService service_;
    engine::ClockService* previous_;
};

}  // namespace process_test
