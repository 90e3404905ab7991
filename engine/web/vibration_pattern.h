#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The browser's form of a device vibration pattern. The device's pattern
// starts with a pause (off, on, off, ...); the browser's starts with a
// vibration, so it opens with a vibration of no length. The browser cannot
// repeat a pattern, so a repeating one plays once. Each duration is held to
// the longest the browser takes.
std::vector<std::uint32_t> ToBrowserVibrationPattern(std::span<const std::int64_t> pattern);

// The longest single duration, in milliseconds, a browser vibrates for.
inline constexpr std::int64_t kLongestBrowserVibration = 10000;

}  // namespace engine
