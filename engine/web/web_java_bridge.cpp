/*
 * Sends vibrations to navigator.vibrate through one JavaScript helper, which does nothing where
 * the browser lacks that call. The helper copies the durations out of the program's memory before
 * it returns, so callers can pass local storage.
 */
#include "engine/web/web_java_bridge.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <vector>

#include "engine/web/vibration_pattern.h"

namespace engine {
namespace {

// Durations in milliseconds; an empty list stops any vibration.
EM_JS(void, BrowserVibrate, (const std::uint32_t* durations, int count), {
    // Written without === and !==: the preprocessor splits those tokens.
    if (typeof navigator == "undefined" || typeof navigator.vibrate != "function") {
        return;
    }
    navigator.vibrate(Array.from(HEAPU32.subarray(durations >> 2, (durations >> 2) + count)));
});

}  // namespace

void WebJavaBridge::Vibrate(JavaObject, std::int64_t milliseconds) {
    const auto duration = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(milliseconds, 0, kLongestBrowserVibration));
    BrowserVibrate(&duration, 1);
}

// The repeat argument is unused: the pattern plays once.
void WebJavaBridge::Vibrate(JavaObject, std::span<const std::int64_t> pattern, std::int32_t) {
    const std::vector<std::uint32_t> browser = ToBrowserVibrationPattern(pattern);
    BrowserVibrate(browser.data(), static_cast<int>(browser.size()));
}

void WebJavaBridge::Cancel(JavaObject) {
    // With a count of 0 the slice is empty, so the null pointer is never read.
    BrowserVibrate(nullptr, 0);
}

}  // namespace engine
