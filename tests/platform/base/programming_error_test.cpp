/*
 * Checks that a reported programming error is only logged while a SurviveProgrammingErrors scope
 * is alive, and that debug builds otherwise stop with the message.
 */
#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"

namespace rb {
namespace {

TEST(ProgrammingError, LoggedAndSurvivedWhileTestsAskForTheFallback) {
  testing::LogCapture capture;
  {
    SurviveProgrammingErrors survive;
    ReportProgrammingError("child index 3 is outside 0..1");
  }
  EXPECT_EQ(capture.Text(LogLevel::Error), "child index 3 is outside 0..1\n");
}

#ifndef NDEBUG
TEST(ProgrammingErrorDeathTest, StopsDebugBuildsWithTheMessage) {
  // This style runs the test binary afresh for the child process. The child dies, and the parent
  // carries on to the nested scopes below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(ReportProgrammingError("cannot parent A under B"), "programming error: cannot parent A under B");
  SurviveProgrammingErrors survive;
  {
    SurviveProgrammingErrors nested;
  }
  // Still survived: the outer scope is alive.
  ReportProgrammingError("after a nested scope ended");
}
#endif

}  // namespace
}  // namespace rb
