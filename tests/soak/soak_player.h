#pragma once

#include <random>
#include <string>

#include "core/vec.h"

namespace rb {

class Engine;

// Plays like a careless player between headless frames: holds and lets go of random
// controls, and now and then clicks a random button a player could reach (the
// topmost target under its centre) or a random point of the screen. It also watches
// for a state with no way back to a menu: no reachable button and no level running.
class SoakPlayer {
 public:
  // A state with no way out this long (seconds of frames) is a soft lock.
  static constexpr double kStuckSeconds = 15;

  explicit SoakPlayer(unsigned seed) : _random(seed) {}

  // Before a frame: this frame's random input.
  void BeforeFrame(Engine& engine);
  // After a frame: false once no way out has shown for kStuckSeconds; `stuck` says what was seen.
  bool AfterFrame(Engine& engine, double dt, std::string& stuck);
  // Presses on a reachable button, and on a random point.
  int buttonPresses() const { return _buttonPresses; }
  int pointPresses() const { return _pointPresses; }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_random) < p; }

  std::mt19937 _random;
  bool _pointerDown = false;
  Vec2 _pointer;
  double _stuckFor = 0;
  int _buttonPresses = 0;
  int _pointPresses = 0;
};

}  // namespace rb
