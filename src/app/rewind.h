#pragma once

#include "platform/input/control_binding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/rewind_trail.h"
#include "core/subscription.h"

namespace rb {

class Engine;
class RunRecorder;

// Takes the running level back up to kSeconds while the player holds the "rewind" control
// (with the rewind assist on): each held frame steps the view back through the ball's and
// the camera's recorded places, the game standing still. On release, play goes on from the
// chosen frame exactly as if the player had made the recorded inputs up to it: the level is
// built again and those inputs run unseen within the frame (no drawing, sound, analytics,
// and the save's writes held back). Box2D's state cannot be copied exactly, so there are no
// snapshots. The runner owns it.
class Rewind {
 public:
  static constexpr double kSeconds = 10;
  // Frames stepped back per held frame: ten seconds take five to wind back.
  static constexpr int kStepsPerFrame = 2;
  static constexpr const char* kControl = kRewindControl;

  // Runs one unseen frame of the replayed level: its process frame number and time step.
  using FrameRunner = std::function<void(long frame, double dt)>;

  Rewind(Engine& engine, RunRecorder& recorder, FrameRunner runFrame);
  ~Rewind();

  enum class Step { Play, Held, Replayed };
  // Before the engine work of process frame `frame` (inputs fed): Play runs the frame as
  // usual; Held skips it (the view shows the frame wound back to); Replayed means the frame
  // was spent playing the level again up to the chosen frame.
  Step BeforeFrame(long frame);
  // After a played frame: keeps its sample.
  void AfterFrame();
  // Right after the input's frame began: the controls go back to the devices once a replay
  // is over (a change then counts as made in the frame that follows).
  void InputFrameBegun();

  bool rewinding() const { return _rewinding; }
  // While rewinding: seconds from the frame shown to where play stood.
  double secondsBack() const;
  const RewindTrail& trail() const { return _trail; }
  // Where the last replay left the run against the state it had then; empty when it matched.
  const std::string& lastMismatch() const { return _lastMismatch; }
  long replays() const { return _replays; }

 private:
  bool CanRewind() const;
  void ShowSample(const RewindSample& sample);
  // Plays the level again from its start up to level frame `target`.
  void Replay(long processFrame, const RewindSample& target);

  Engine& _engine;
  RunRecorder& _recorder;
  FrameRunner _runFrame;
  RewindTrail _trail{kSeconds};
  bool _rewinding = false;
  std::size_t _cursor = 0;     // index in the trail's samples shown while held
  bool _replaying = false;
  bool _blocked = false;       // a paid or video revive in this run: it is not replayed
  long _videosAtStart = 0;     // videos shown before the level started
  double _pendingTimeScale = 1, _pendingSpeed = 1;
  std::optional<std::map<std::string, std::optional<bool>>> _overridesToRestore;
  std::string _lastMismatch;
  long _replays = 0;
  Subscription _levelStarted;
  Subscription _continue;
};

// One hash of every part of the simulation state, as a frame ends.
std::uint32_t CombinedStateHash(Engine& engine);

}  // namespace rb
