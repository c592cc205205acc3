#pragma once

#include <nlohmann/json.hpp>

#include "core/subscription.h"

namespace rb {

class Engine;
class RunReport;

// Adds the game's state to a headless run's report: every screen shown, in
// order, as the frames see it ("screens"), and at the end the level, the coins
// and stars of the level, the ball's lives and health, and every key the store
// holds ("store").
class GameReport {
 public:
  // Starts following the shown screen; keep the object for the run.
  void Follow(Engine& engine, RunReport& report);
  static nlohmann::json Summary(Engine& engine);

 private:
  Subscription _watch;
};

}  // namespace rb
