#pragma once

#include <cstdint>
#include <vector>

namespace Norvale::Core::Runtime::Utils {

// The device vibrator, reached through the Java bridge: the player class, its
// current activity and the activity's vibrator service are looked up on first
// use and kept. Durations are milliseconds. Main thread only.
class VibrationUtils {
public:
    VibrationUtils() = delete;

    // What Vibrate() without arguments lasts: the vibrator service has no
    // argument-less call, so a short buzz that every motor makes felt.
    static constexpr std::int64_t kDefaultVibrationMilliseconds = 100;

    // A short buzz of kDefaultVibrationMilliseconds.
    static void Vibrate();
    // A duration of 0 or less is refused with a warning.
    static void Vibrate(std::int64_t milliseconds);
    // Alternating off and on durations; `repeat` is the index to repeat from,
    // -1 for no repeat. An empty pattern, a negative duration or a repeat
    // index outside the pattern is refused with a warning.
    static void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
    // The device is not asked: every phone the library ships on has one.
    static bool HasVibrator() { return true; }
    // Stops any vibration; nothing without a vibrator service.
    static void Cancel();
    // Whether the engine reports that it runs on Android.
    static bool isAndroid();
};

}  // namespace Norvale::Core::Runtime::Utils
