/*
 * Answers the Java bridge calls without a Java runtime. The player class leads to an activity and
 * the activity to a system service, each a fixed non-null reference, so callers can walk the whole
 * chain. Vibrator calls end it by writing a log line.
 */
#include "engine/platform/desktop_java_bridge.h"

#include <string>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Stand-ins only need to be non-null and told apart in a debugger.
constexpr JavaObject kPlayerClass{1};
constexpr JavaObject kActivity{2};
constexpr JavaObject kSystemService{3};

}  // namespace

JavaObject DesktopJavaBridge::PlayerClass() {
    return kPlayerClass;
}

// A null reference in gives a null one out, so a failure earlier in the chain carries on down it.
JavaObject DesktopJavaBridge::CurrentActivity(JavaObject playerClass) {
    return playerClass ? kActivity : JavaObject{};
}

JavaObject DesktopJavaBridge::GetSystemService(JavaObject activity, std::string_view) {
    return activity ? kSystemService : JavaObject{};
}

std::optional<JavaDisplayMetrics> DesktopJavaBridge::GetDisplayMetrics(JavaObject) {
    return JavaDisplayMetrics{};
}

void DesktopJavaBridge::Vibrate(JavaObject, std::int64_t milliseconds) {
    Log::Info("Vibrate " + std::to_string(milliseconds) + " ms (no vibrator on this platform)");
}

void DesktopJavaBridge::Vibrate(JavaObject, std::span<const std::int64_t> pattern,
                                std::int32_t repeat) {
    std::string line = "Vibrate pattern [";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The separator goes before each entry but the first: 0 and 100 give "0, 100", and an
        // empty pattern leaves "[]".
        line += (i == 0 ? "" : ", ") + std::to_string(pattern[i]);
    }
    Log::Info(line + "] repeat " + std::to_string(repeat) + " (no vibrator on this platform)");
}

void DesktopJavaBridge::Cancel(JavaObject) {
    Log::Info("Cancel vibration (no vibrator on this platform)");
}

}  // namespace engine
