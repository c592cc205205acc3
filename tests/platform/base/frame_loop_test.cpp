#include "platform/base/frame_loop.h"

#include <gtest/gtest.h>

#include <vector>

namespace rb {
namespace {

// The loop waits on input only after frames that say nothing moves, and never longer than they allow.
TEST(FrameLoop, WaitsPastThePaceOnlyAsLongAsIdleAllows) {
  const std::vector<double> idles{0, 0.04, 0, 0.25};
  std::size_t frames = 0;
  std::vector<double> waits;
  bool done = false;
  FrameLoopCalls calls;
  calls.frame = [&] { return ++frames <= idles.size(); };
  calls.rate = [] { return 1000; };
  calls.idle = [&] { return idles[frames - 1]; };
  calls.wait = [&](double seconds) { waits.push_back(seconds); };
  calls.done = [&] { done = true; };
  RunFrameLoop(std::move(calls));
  EXPECT_TRUE(done);
  EXPECT_EQ(frames, idles.size() + 1);
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_GT(waits[0], 0);
  EXPECT_GT(waits[1], 0);
  EXPECT_LE(waits[0], 0.04);
  EXPECT_LE(waits[1], 0.25);
}

}  // namespace
}  // namespace rb
