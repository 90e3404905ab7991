/*
 * Checks how the Android display metrics are fetched through a Java bridge and what is derived
 * from them. Each test fills a scripted bridge, installs it together with a platform through
 * JavaBridgeScope, and then calls the static getters. The bridge records its calls and counts open
 * references, which shows when it was asked and whether everything was released.
 */
#include "core/utils/display_metrics_android.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log_capture.h"
#include "tests/core/utils/java_bridge_scope.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

using engine::JavaDisplayMetrics;
using engine::RuntimePlatform;
using engine::ScriptedJavaBridge;
using test::JavaBridgeScope;

using Calls = std::vector<std::string>;

TEST(DisplayMetricsAndroidTest, ReadsTheMetricsOnceAndReleasesWhatItObtained) {
    ScriptedJavaBridge bridge;
    bridge.displayMetrics = JavaDisplayMetrics{.density = 2.75f,
                                               .densityDpi = 440,
                                               .heightPixels = 2340,
                                               .widthPixels = 1080,
                                               .scaledDensity = 3.0f,
                                               .xdpi = 401.5f,
                                               .ydpi = 403.25f};
    // Declared after the bridge so that it is destroyed first and the bridge is uninstalled while
    // it still exists.
    JavaBridgeScope scope(bridge, RuntimePlatform::Android);

    EXPECT_FLOAT_EQ(DisplayMetricsAndroid::Density(), 2.75f);
    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 440);
    EXPECT_EQ(DisplayMetricsAndroid::HeightPixels(), 2340);
    EXPECT_EQ(DisplayMetricsAndroid::WidthPixels(), 1080);
    EXPECT_FLOAT_EQ(DisplayMetricsAndroid::ScaledDensity(), 3.0f);
    EXPECT_FLOAT_EQ(DisplayMetricsAndroid::XDPI(), 401.5f);
    EXPECT_FLOAT_EQ(DisplayMetricsAndroid::YDPI(), 403.25f);

    // Seven getters lead to a single getMetrics call, so later getters use the values already
    // read. The activity is released before the class it was obtained from.
    EXPECT_EQ(bridge.calls(),
              (Calls{"PlayerClass()", "currentActivity(playerClass)", "getMetrics(activity)",
                     "release(activity)", "release(playerClass)"}));
    EXPECT_EQ(bridge.liveReferences(), 0u);
}

TEST(DisplayMetricsAndroidTest, JudgesATabletFromTheDiagonalOfTheMetrics) {
    struct Case {
        int width;
        int height;
        int dpi;
        bool tablet;
    };
    // At 320 dpi, 1600 x 2560 has a diagonal of about 3019 pixels or 9.4 inches; at 440 dpi, 1080
    // x 2340 has about 2577 pixels or 5.9 inches. The second case must see its own metrics, not
    // those read for the first.
    for (const Case c : {Case{1600, 2560, 320, true}, Case{1080, 2340, 440, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ScriptedJavaBridge bridge;
        bridge.displayMetrics = JavaDisplayMetrics{
            .densityDpi = c.dpi, .heightPixels = c.height, .widthPixels = c.width};
        JavaBridgeScope scope(bridge, RuntimePlatform::Android);
        EXPECT_EQ(DisplayMetricsAndroid::IsTablet(), c.tablet);
    }
}

TEST(DisplayMetricsAndroidTest, StaysZeroAwayFromAndroidWithoutAskingTheBridge) {
    ScriptedJavaBridge bridge;
    // These values count as a tablet on Android, so the zeros and the false below can only come
    // from the platform check.
    bridge.displayMetrics =
        JavaDisplayMetrics{.densityDpi = 320, .heightPixels = 2560, .widthPixels = 1600};
    JavaBridgeScope scope(bridge, RuntimePlatform::Desktop);
    EXPECT_EQ(DisplayMetricsAndroid::WidthPixels(), 0);
    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 0);
    EXPECT_FALSE(DisplayMetricsAndroid::IsTablet());
    EXPECT_TRUE(bridge.calls().empty());
}

TEST(DisplayMetricsAndroidTest, AFailedReadLeavesZerosAndStillReleasesTheClass) {
    ScriptedJavaBridge bridge;
    // The class is obtained but the activity is not, so the read stops halfway with one reference
    // to give back. The density of 320 is set to show that the zero does not come from the bridge.
    bridge.hasActivity = false;
    bridge.displayMetrics = JavaDisplayMetrics{.densityDpi = 320};
    engine::LogCapture log;
    JavaBridgeScope scope(bridge, RuntimePlatform::Android);

    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 0);
    EXPECT_FALSE(DisplayMetricsAndroid::IsTablet());
    EXPECT_EQ(bridge.liveReferences(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "DisplayMetricsAndroid: the display metrics could not be read"));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
