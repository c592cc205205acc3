#pragma once

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"

namespace rb {

// A bare scene with a tween engine, stepped at 1/60 s like a headless run.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { scene.SetService(&engine); }
  ~TweenFixture() override { scene.Clear(); }

  // Runs `frames` frames: components, then tweens with the given game and real steps.
  void Frames(int frames, double gameDt = 1.0 / 60, double realDt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) {
      scene.RunUpdate();
      engine.Update(gameDt, realDt);
      scene.RunLateUpdate();
      scene.FlushDestroyed();
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  TweenEngine engine;
  Scene scene;
};

}  // namespace rb
