#pragma once

namespace rb {

// The clocks of the frame. Game time is scaled by timeScale (0 freezes it and the
// physics); unscaled (real) time always runs. Seconds.
struct Time {
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kHeadlessFrame = 1.0 / 60.0;

  double timeScale = 1.0;
  // The player's chosen game speed (slow motion), apart from timeScale so a pause (0)
  // and its resume (1) keep it: game time runs at timeScale * speed.
  double speed = 1.0;
  double deltaTime = 0;          // scaled time of this frame
  double unscaledDeltaTime = 0;  // real time of this frame
  double time = 0;               // scaled time since start
  double unscaledTime = 0;
  double fixedTime = 0;          // scaled time of the fixed steps run so far
  double fixedDeltaTime = kFixedDeltaTime;
  long frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;      // true while fixed steps and contacts run
};

}  // namespace rb
