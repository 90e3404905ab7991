/*
 * Reads the display metrics over the Java bridge and judges tablet size from them. Callers go
 * through a per-thread cache, which runs the bridge calls again only when the bridge generation or
 * the platform differs from the cached one.
 */
#include "core/utils/display_metrics_android.h"

#include <cmath>
#include <optional>

#include "engine/platform/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/platform/runtime_platform.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

engine::JavaDisplayMetrics Load() {
    if (engine::Application::Platform() != engine::RuntimePlatform::Android) {
        return {};
    }
    engine::JavaBridge& bridge = engine::JavaBridge::Current();
    const engine::JavaObject playerClass = bridge.PlayerClass();
    const engine::JavaObject activity =
        playerClass ? bridge.CurrentActivity(playerClass) : engine::JavaObject{};
    const std::optional<engine::JavaDisplayMetrics> metrics =
        activity ? bridge.GetDisplayMetrics(activity) : std::nullopt;
    // The metrics are held by value, so both references can go before the result is checked, and a
    // failed read releases them too.
    if (activity) {
        bridge.Release(activity);
    }
    if (playerClass) {
        bridge.Release(playerClass);
    }
    if (!metrics) {
        engine::Log::Warning("DisplayMetricsAndroid: the display metrics could not be read");
        return {};
    }
    return *metrics;
}

}  // namespace

bool DisplayMetricsAndroid::IsTablet() {
    const engine::JavaDisplayMetrics& metrics = Metrics();
    // Zero density with real pixel sizes would divide to infinity and pass as a tablet.
    if (metrics.densityDpi <= 0) {
        return false;
    }
    const auto width = static_cast<float>(metrics.widthPixels);
    const auto height = static_cast<float>(metrics.heightPixels);
    // 2560 x 1600 at 320 dpi gives about 3019 / 320 = 9.4 inches, a tablet; 1920 x 1080 at 480
    // gives 4.6, not one.
    const float diagonal =
        std::sqrt(width * width + height * height) / static_cast<float>(metrics.densityDpi);
    return diagonal > 6.6f;
}

const engine::JavaDisplayMetrics& DisplayMetricsAndroid::Metrics() {
    struct Loaded {
        engine::JavaDisplayMetrics metrics;
        std::uint64_t bridgeGeneration = 0;
        engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop;
        bool loaded = false;
    };
    // Per thread, as each run's bridge is used only on the thread that runs it.
    thread_local Loaded cache;
    const std::uint64_t generation = engine::JavaBridge::Generation();
    const engine::RuntimePlatform platform = engine::Application::Platform();
    if (!cache.loaded || cache.bridgeGeneration != generation || cache.platform != platform) {
        // A failed load is cached as well, so it is neither retried nor logged again until the
        // generation or platform changes.
        cache = {Load(), generation, platform, true};
    }
    return cache.metrics;
}

}  // namespace Norvale::Core::Runtime::Utils
