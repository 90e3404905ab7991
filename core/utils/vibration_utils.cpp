#include "core/utils/vibration_utils.h"

#include <algorithm>
#include <string>

#include "engine/platform/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/platform/runtime_platform.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

// Kept for the whole run, as the service lives as long as the activity.
struct Vibrator {
    engine::JavaObject playerClass;
    engine::JavaObject currentActivity;
    engine::JavaObject vibrator;
    std::uint64_t bridgeGeneration = 0;
    // Set even when the lookup fails, so a missing service is searched for and warned about once
    // per bridge.
    bool set = false;
};

// The vibrator service of the installed bridge, looked up again only when
// another bridge is installed; null when it is missing. Each thread keeps its
// own, as each run's bridge is used only on the thread that runs it.
engine::JavaObject Service() {
    thread_local Vibrator handles;
    const std::uint64_t generation = engine::JavaBridge::Generation();
    if (handles.set && handles.bridgeGeneration == generation) {
        return handles.vibrator;
    }
    engine::JavaBridge& bridge = engine::JavaBridge::Current();
    handles = {};
    handles.bridgeGeneration = generation;
    handles.set = true;
    handles.playerClass = bridge.PlayerClass();
    if (handles.playerClass) {
        handles.currentActivity = bridge.CurrentActivity(handles.playerClass);
    }
    if (handles.currentActivity) {
        handles.vibrator = bridge.GetSystemService(handles.currentActivity, "vibrator");
    }
    if (!handles.vibrator) {
        engine::Log::Warning("VibrationUtils: there is no vibrator service; nothing will vibrate");
    }
    return handles.vibrator;
}

}  // namespace

void VibrationUtils::Vibrate() {
    Vibrate(kDefaultVibrationMilliseconds);
}

void VibrationUtils::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) {
        engine::Log::Warning("VibrationUtils.Vibrate: the duration must be positive, not " +
                             std::to_string(milliseconds) + " ms");
        return;
    }
    if (const engine::JavaObject vibrator = Service()) {
        engine::JavaBridge::Current().Vibrate(vibrator, milliseconds);
    }
}

void VibrationUtils::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) {
    // A duration of 0 passes here, unlike in the single-duration call.
    const bool negative =
        std::any_of(pattern.begin(), pattern.end(), [](std::int64_t d) { return d < 0; });
    if (pattern.empty() || negative) {
        engine::Log::Warning(
            "VibrationUtils.Vibrate: a pattern needs at least one duration and none negative");
        return;
    }
    // The size is cast to signed: compared as unsigned, -1 would turn huge and calls without
    // repeat be refused. A pattern of 4 takes -1 to 3.
    if (repeat < -1 || repeat >= static_cast<std::int64_t>(pattern.size())) {
        engine::Log::Warning("VibrationUtils.Vibrate: repeat index " + std::to_string(repeat) +
                             " is outside a pattern of " + std::to_string(pattern.size()) +
                             " durations");
        return;
    }
    if (const engine::JavaObject vibrator = Service()) {
        engine::JavaBridge::Current().Vibrate(vibrator, pattern, repeat);
    }
}

void VibrationUtils::Cancel() {
    // Shares the cached lookup, so a Cancel before any Vibrate may be the call that makes it.
    if (const engine::JavaObject vibrator = Service()) {
        engine::JavaBridge::Current().Cancel(vibrator);
    }
}

// Vibrate and Cancel do not consult this; what stops them is a null service.
bool VibrationUtils::isAndroid() {
    return engine::Application::Platform() == engine::RuntimePlatform::Android;
}

}  // namespace Norvale::Core::Runtime::Utils
