/*
 * Checks who hears a log line and when. Ordinary sinks hear lines only while the log is on, by
 * setting or by force, while capture sinks hear them regardless. A subscription ties a sink to a
 * scope, so the tests end one by disposing it or letting it go. The on and forced flags are shared
 * by the whole process, which is why the fixture resets them.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/base/log_capture.h"

namespace rb {
namespace {

class LogTest : public ::testing::Test {
 protected:
  // Runs even after a failed assertion, so a test that switched the log off cannot silence the
  // next one.
  void TearDown() override {
    Log::SetEnabled(true);
    Log::SetForcedOn(false);
  }
};

TEST_F(LogTest, CaptureSinksHearEveryLineOrdinarySinksOnlyWhileEnabled) {
  testing::LogCapture capture;
  std::vector<std::string> heard;
  Subscription sink = Log::AddSink([&](LogLevel, std::string_view text) { heard.emplace_back(text); });

  Log::Info("first");
  Log::SetEnabled(false);
  EXPECT_FALSE(Log::IsEnabled());
  Log::Warning("while off");
  // Forcing wins over the disabled setting, so the ordinary sink hears lines again.
  Log::SetForcedOn(true);
  EXPECT_TRUE(Log::IsEnabled());
  Log::Error("forced");

  EXPECT_EQ(heard, (std::vector<std::string>{"first", "forced"}));
  ASSERT_EQ(capture.lines.size(), 3u);
  EXPECT_EQ(capture.lines[1], std::make_pair(LogLevel::Warning, std::string("while off")));
  EXPECT_EQ(capture.lines[2], std::make_pair(LogLevel::Error, std::string("forced")));
}

TEST_F(LogTest, ALineIsHeardWhilePrintedOrCaptured) {
  Log::SetEnabled(false);
  EXPECT_FALSE(Log::Heard());
  {
    Subscription ordinary = Log::AddSink([](LogLevel, std::string_view) {});
    EXPECT_FALSE(Log::Heard()) << "an ordinary sink hears nothing while the log is off";
    testing::LogCapture capture;
    EXPECT_TRUE(Log::Heard());
  }
  // The capture ended with the block, and nothing else is listening.
  EXPECT_FALSE(Log::Heard());
  Log::SetForcedOn(true);
  EXPECT_TRUE(Log::Heard());
  Log::SetForcedOn(false);
  Log::SetEnabled(true);
  EXPECT_TRUE(Log::Heard());
}

TEST_F(LogTest, DisposedSinkHearsNothingEvenWhenItDisposesItselfMidLine) {
  int calls = 0;
  // Declared before it is assigned, so the sink can refer to its own subscription.
  Subscription self;
  self = Log::AddSink([&](LogLevel, std::string_view) {
    ++calls;
    self.Dispose();
  });
  int laterCalls = 0;
  Subscription later = Log::AddSink([&](LogLevel, std::string_view) { ++laterCalls; });
  Log::Info("one");
  Log::Info("two");
  EXPECT_EQ(calls, 1);
  // The first sink removes itself during "one", and the sink after it must not be skipped for that
  // line.
  EXPECT_EQ(laterCalls, 2);
}

TEST_F(LogTest, SinkMayLogWithoutDeadlock) {
  testing::LogCapture capture;
  bool inside = false;
  Subscription echo = Log::AddSink([&](LogLevel, std::string_view text) {
    // Without this guard the echo would trigger itself endlessly.
    if (inside) return;
    inside = true;
    Log::Info("echo " + std::string(text));
    inside = false;
  });
  Log::Info("hello");
  ASSERT_EQ(capture.lines.size(), 2u);
  // The nested line is delivered in full to the capture as well, after the line that caused it.
  EXPECT_EQ(capture.lines[1].second, "echo hello");
}

TEST_F(LogTest, FormatsPrefixByLevel) {
  EXPECT_EQ(Log::FormatLine(LogLevel::Log, "plain"), "plain");
  EXPECT_EQ(Log::FormatLine(LogLevel::Warning, "careful"), "[warning] careful");
  EXPECT_EQ(Log::FormatLine(LogLevel::Error, "broken"), "[error] broken");
}

TEST_F(LogTest, WorkerThreadsLoseNoLines) {
  Log::SetEnabled(false);  // keep stderr quiet; capture still hears all
  // Atomic, so the count holds even if several workers are inside the sink at once.
  std::atomic<int> count{0};
  Subscription sink = Log::AddCaptureSink([&](LogLevel, std::string_view) { ++count; });
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < 500; ++i) Log::Info("worker line");
    });
  }
  for (auto& w : workers) w.join();
  // Four workers times 500 lines.
  EXPECT_EQ(count.load(), 2000);
}

}  // namespace
}  // namespace rb
