/*
 * Checks that the label is refreshed once half a second of frames has gathered.
 */
#include "app/fps_counter.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(FpsCounter, AveragesOverHalfSecondWindows) {
  struct Case {
    double frameSeconds;
    int frames;
    const char* label;
  };
  // 29 frames of 1/60 s last 0.483 s, too short for a first value.
  for (Case c : {Case{1.0 / 60, 29, "0 FPS"}, Case{1.0 / 60, 30, "60 FPS"}, Case{1.0 / 144, 80, "144 FPS"},
                 Case{0.25, 2, "4 FPS"}}) {
    FpsCounter fps;
    for (int i = 0; i < c.frames; ++i) fps.Tick(c.frameSeconds);
    EXPECT_EQ(fps.Label(), c.label) << c.frames << " frames of " << c.frameSeconds << " s";
  }
}

}  // namespace
}  // namespace rb
