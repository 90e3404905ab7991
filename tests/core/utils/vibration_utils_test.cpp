/*
 * Checks which Java calls the vibration helpers make on Android and which requests they turn away
 * beforehand. Each test installs a scripted bridge that records calls as text, runs helpers and
 * compares the recording in order. The first accepted request looks up the vibrator service, and
 * later ones on the same bridge reuse it.
 */
#include "core/utils/vibration_utils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/log_capture.h"
#include "tests/core/utils/java_bridge_scope.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

using engine::RuntimePlatform;
using engine::ScriptedJavaBridge;
using test::JavaBridgeScope;

using Calls = std::vector<std::string>;

// Each step needs the result of the one before: the class gives the activity, and the activity
// gives the service.
const Calls kSetUp{"PlayerClass()", "currentActivity(playerClass)",
                   "getSystemService(activity, vibrator)"};

// Builds the full recording expected when a call is the first on a fresh bridge.
Calls SetUpThen(const std::string& call) {
    Calls calls = kSetUp;
    calls.push_back(call);
    return calls;
}

struct Form {
    const char* name;
    std::function<void()> call;
    std::string recorded;
};

TEST(VibrationUtilsTest, EachFormReachesTheVibratorService) {
    const std::vector<Form> forms{
        {"default", [] { VibrationUtils::Vibrate(); }, "vibrate(vibrator, 100)"},
        {"duration", [] { VibrationUtils::Vibrate(250); }, "vibrate(vibrator, 250)"},
        {"pattern",
         [] {
             // On Android a pattern alternates waits and buzzes, starting with a wait, and a
             // repeat of -1 plays it once.
             VibrationUtils::Vibrate({0, 100, 50, 100}, -1);
         },
         "vibrate(vibrator, [0, 100, 50, 100], -1)"},
        {"repeating pattern",
         [] {
             // The repeat is an index into the pattern, so looping goes on from the 300 step.
             VibrationUtils::Vibrate({200, 300}, 1);
         },
         "vibrate(vibrator, [200, 300], 1)"},
        {"cancel", [] { VibrationUtils::Cancel(); }, "cancel(vibrator)"},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        // Declared before the scope, so the scope ends while the bridge still exists. A new pair
        // per form makes the lookup appear in each recording.
        ScriptedJavaBridge bridge;
        JavaBridgeScope scope(bridge, RuntimePlatform::Android);
        form.call();
        EXPECT_EQ(bridge.calls(), SetUpThen(form.recorded));
    }
}

TEST(VibrationUtilsTest, LooksTheServiceUpOnceAndKeepsIt) {
    ScriptedJavaBridge bridge;
    JavaBridgeScope scope(bridge, RuntimePlatform::Android);
    VibrationUtils::Vibrate(40);
    VibrationUtils::Cancel();
    Calls expected = SetUpThen("vibrate(vibrator, 40)");
    expected.push_back("cancel(vibrator)");
    EXPECT_EQ(bridge.calls(), expected);
    // One reference each for the class, the activity and the service; a higher count would mean
    // that a call left one behind.
    EXPECT_EQ(bridge.liveReferences(), 3u) << "the three references live for the whole run";
}

TEST(VibrationUtilsTest, RefusesDurationsAndPatternsTheServiceWouldReject) {
    struct Refused {
        const char* name;
        std::function<void()> call;
    };
    // Zero is refused as a whole duration but allowed as a pattern step. Four steps have indexes 0
    // to 3, so a repeat of 4 is the first one past the end.
    const std::vector<Refused> refused{
        {"zero duration", [] { VibrationUtils::Vibrate(0); }},
        {"negative duration", [] { VibrationUtils::Vibrate(-5); }},
        {"empty pattern", [] { VibrationUtils::Vibrate({}, -1); }},
        {"negative step",
         [] {
             VibrationUtils::Vibrate({100, -1}, -1);
         }},
        {"repeat past the end",
         [] {
             VibrationUtils::Vibrate({0, 100, 50, 100}, 4);
         }},
        {"repeat below -1",
         [] {
             VibrationUtils::Vibrate({0, 100}, -2);
         }},
    };
    for (const Refused& form : refused) {
        SCOPED_TRACE(form.name);
        ScriptedJavaBridge bridge;
        JavaBridgeScope scope(bridge, RuntimePlatform::Android);
        engine::LogCapture log;
        form.call();
        // Arguments are checked before the lookup, so not even the set-up calls are recorded.
        EXPECT_TRUE(bridge.calls().empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

TEST(VibrationUtilsTest, WithoutAVibratorServiceNothingIsCalledOnIt) {
    ScriptedJavaBridge bridge;
    // Must be set before the first request, because the outcome of the lookup is kept for the
    // calls after it.
    bridge.hasSystemService = false;
    JavaBridgeScope scope(bridge, RuntimePlatform::Android);
    engine::LogCapture log;
    VibrationUtils::Vibrate(250);
    VibrationUtils::Cancel();
    EXPECT_EQ(bridge.calls(), kSetUp) << "looked up once, then left alone";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "VibrationUtils: there is no vibrator service; nothing will vibrate"));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils
