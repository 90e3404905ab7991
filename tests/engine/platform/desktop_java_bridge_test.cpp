/*
 * Follows the path of a vibration request on the desktop bridge, from player class to activity to
 * vibrator service, and checks that the requests end as log lines.
 */
#include "engine/platform/desktop_java_bridge.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/log_capture.h"

namespace engine {
namespace {

TEST(DesktopJavaBridgeTest, ReportsZeroMetricsAndOnlyLogsVibratorCalls) {
    DesktopJavaBridge bridge;
    const JavaObject activity = bridge.CurrentActivity(bridge.PlayerClass());
    const JavaObject vibrator = bridge.GetSystemService(activity, "vibrator");
    ASSERT_TRUE(vibrator) << "callers must reach the vibrator calls to see them logged";
    EXPECT_EQ(bridge.GetDisplayMetrics(activity), JavaDisplayMetrics{});

    // Starts after the lookups, so the exact comparison below covers just the three vibrator
    // calls, one line each and in order.
    LogCapture log;
    const std::vector<std::int64_t> pattern{0, 100, 50, 100};
    bridge.Vibrate(vibrator, 250);
    bridge.Vibrate(vibrator, pattern, -1);
    bridge.Cancel(vibrator);
    EXPECT_EQ(log.Entries(),
              (std::vector<LogEntry>{
                  {LogLevel::Info, "Vibrate 250 ms (no vibrator on this platform)"},
                  {LogLevel::Info,
                   "Vibrate pattern [0, 100, 50, 100] repeat -1 (no vibrator on this platform)"},
                  {LogLevel::Info, "Cancel vibration (no vibrator on this platform)"}}));
}

}  // namespace
}  // namespace engine
