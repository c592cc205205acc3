#pragma once

namespace rb {

// The magnet display of the gameplay screen. Only its message lives here so far.
class MagnetGameplayUI {
 public:
  // A magnet started (Use true) or was stopped (false). Published by the ball.
  struct Message {
    explicit Message(bool use) : Use(use) {}
    const bool Use;
  };
};

}  // namespace rb
