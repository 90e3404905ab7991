#pragma once

#include <cstdint>

#include "engine/platform/java_display_metrics.h"

namespace Norvale::Core::Runtime::Utils {

// The display metrics Android reports for the current activity's default
// display, read through the Java bridge on first use and kept. Everywhere
// but Android they are all 0. Main thread only.
class DisplayMetricsAndroid {
public:
    DisplayMetricsAndroid() = delete;

    // The display's logical density, 1 at 160 dpi; 0 while unknown, as for
    // every metric here.
    static float Density() { return Metrics().density; }
    // The density bucket in dots per inch.
    static std::int32_t DensityDPI() { return Metrics().densityDpi; }
    // The display's height in pixels.
    static std::int32_t HeightPixels() { return Metrics().heightPixels; }
    // The display's width in pixels.
    static std::int32_t WidthPixels() { return Metrics().widthPixels; }
    // The density for fonts, with the user's font scale applied.
    static float ScaledDensity() { return Metrics().scaledDensity; }
    // Physical pixels per inch along x.
    static float XDPI() { return Metrics().xdpi; }
    // Physical pixels per inch along y.
    static float YDPI() { return Metrics().ydpi; }

    // Whether the display's diagonal is more than 6.6 inches; false while
    // the metrics are unknown.
    static bool IsTablet();

private:
    // Read again when another bridge is installed or the engine reports
    // another platform, which on a device never happens.
    static const engine::JavaDisplayMetrics& Metrics();
};

}  // namespace Norvale::Core::Runtime::Utils
