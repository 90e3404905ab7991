/*
 * Checks that log captures nest and that a failed assertion stops the process with its message.
 */
#include <gtest/gtest.h>

#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/platform/log_capture.h"

namespace engine {
namespace {

TEST(LogCapture, CollectsLinesInOrderAndRestoresThePreviousSink) {
    LogCapture outer;
    {
        // While `inner` lives it takes the lines; its end hands the log back to `outer`, which
        // therefore holds nothing but "after".
        LogCapture inner;
        Log::Info("first");
        Log::Error("second");
        EXPECT_EQ(inner.Entries(),
                  (std::vector<LogEntry>{{LogLevel::Info, "first"}, {LogLevel::Error, "second"}}));
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "second"));
        EXPECT_FALSE(inner.Contains(LogLevel::Warning, "second"));
    }
    Log::Warning("after");
    EXPECT_EQ(outer.Entries(), (std::vector<LogEntry>{{LogLevel::Warning, "after"}}));
}

TEST(AssertDeathTest, BrokenInvariantAbortsWithItsMessage) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out of optimised builds";
#else
    // The death test runs the statement in a child process, so the abort does not end the test
    // run.
    EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "arithmetic is broken"), "arithmetic is broken");
#endif
}

}  // namespace
}  // namespace engine
