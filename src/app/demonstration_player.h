#pragma once

#include <optional>
#include <string>

#include "app/replay.h"
#include "core/subscription_bag.h"

namespace rb {

class Engine;

// "Show me": plays the running level's shipped solution (Solutions/<map>) in the
// level, from a fresh start, with the player's controls taken away. It ends when
// the ball reaches the goal, when the solution's inputs are over, or when the
// player pauses; a finished or paused demonstration restarts the level for the
// player. The run loop calls BeforeFrame and FrameTime before each frame it runs
// and AfterFrame after it.
class DemonstrationPlayer {
 public:
  // Frames the ball may still roll after the solution's last input before the
  // demonstration gives up on the goal: 3 s of 1/60 s frames.
  static constexpr long kGraceFrames = 180;

  explicit DemonstrationPlayer(Engine& engine);
  ~DemonstrationPlayer();

  // Starts an asked-for demonstration, ends one that is over, feeds this frame's inputs.
  void BeforeFrame();
  // Seconds of real time this frame runs while a demonstration plays, so the game
  // time meets the fixed steps as when the solution was recorded; none otherwise.
  std::optional<double> FrameTime() const;
  void AfterFrame();

  bool playing() const { return _playing; }
  // Demonstrations that reached the goal, and all that were started (for the run's report).
  int reachedGoal() const { return _reachedGoal; }
  int started() const { return _started; }

 private:
  void Begin();
  // Gives the controls back; `restart` plays the level again from its start.
  void End(bool restart);

  Engine& _engine;
  Replay _solution;
  bool _requested = false;
  bool _playing = false;
  bool _goal = false;
  bool _stop = false;
  bool _restarting = false;  // the level restart this player asked for is being published
  long _frame = 0;           // the solution's frame this frame plays
  int _reachedGoal = 0;
  int _started = 0;
  SubscriptionBag _bag;
};

}  // namespace rb
