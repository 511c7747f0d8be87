/*
 * Checks that a capture records log lines of all three levels while it is in scope, and that a
 * later capture starts empty.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, CaptureSeesLinesOfEveryLevelUntilItEnds) {
  // The echo switch is static and outlives the test, so it is turned back on at the end.
  Log::SetEchoToStderr(false);
  {
    LogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("NO LEVEL IN RESOURCE: Level 3");
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("Level 3"));
    EXPECT_FALSE(capture.Contains("hello"));  // that one is a log line, not an error
    EXPECT_TRUE(capture.Contains("hello", LogLevel::Log));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  }
  LogCapture later;
  Log::Info("after");
  EXPECT_EQ(later.Lines().size(), 1u);
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
