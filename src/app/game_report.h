#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/subscription.h"
#include "flow/type_screen.h"

namespace rb {

class Engine;
class RunReport;

// Adds the game's state to a headless run's report: every screen shown, in
// order ("screens": each one the frames see and each one written, also when the
// next covers it within the frame), and at the end the level, the coins
// and stars of the level, the ball's lives, health and active horizontal speed cap
// ("ballMaxSpeedX"), and every key the store
// holds ("store").
class GameReport {
 public:
  // Starts following the shown screen; keep the object for the run.
  void Follow(Engine& engine, RunReport& report);
  static nlohmann::json Summary(Engine& engine);

 private:
  void Note(RunReport& report, TypeScreen screen);

  Subscription _watch;
  Subscription _writes;
  int _last = -1;
};

}  // namespace rb
