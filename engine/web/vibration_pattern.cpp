/*
 * Puts a zero in front and clamps what follows: 100, -5, 20000 becomes 0, 100, 0, 10000, and an
 * empty pattern becomes a single 0.
 */
#include "engine/web/vibration_pattern.h"

#include <algorithm>

namespace engine {

std::vector<std::uint32_t> ToBrowserVibrationPattern(std::span<const std::int64_t> pattern) {
    std::vector<std::uint32_t> browser;
    browser.reserve(pattern.size() + 1);
    browser.push_back(0);
    for (const std::int64_t duration : pattern) {
        browser.push_back(static_cast<std::uint32_t>(
            std::clamp<std::int64_t>(duration, 0, kLongestBrowserVibration)));
    }
    return browser;
}

}  // namespace engine
