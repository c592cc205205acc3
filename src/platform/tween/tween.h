#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/tween/ease.h"

namespace rb {

class Sequence;
class TweenEngine;
class TweenHandle;

// How a tween repeats: from the start again, back and forth, or on from where the
// last loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };
RB_ENUM_NAMES(LoopType, {{LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}});

// One animation of a value over time, driven by TweenEngine and controlled through a
// TweenHandle. Start values are read when the tween first runs (after its delay).
// Callbacks fire inside TweenEngine::Update: OnUpdate after each value change,
// OnStepComplete at the end of every loop, OnComplete once at the very end.
// A tween linked to an object or component is killed, silently, once it is destroyed.
class Tween {
 public:
  Tween() = default;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Seconds of one loop, on the tween's clock.
  double duration() const { return _duration; }
  // Every loop back to back, without the delay; negative when endless.
  double FullDuration() const;
  // A parked tween (see TweenEngine) is not looked at each frame: its target's end shows here.
  bool IsKilled() const { return _killed || (_parked && !LinkAlive()); }
  bool IsComplete() const { return _complete; }
  bool IsPlaying() const { return _playing && !_killed && !_complete; }
  int CompletedLoops() const { return _completedLoops; }

 protected:
  friend class Sequence;
  friend class TweenEngine;
  friend class TweenHandle;

  // Reads the start values (the target's current state, unless given).
  virtual void Startup() {}
  // Puts the target at eased progress `eased` of loop `loop` (0 based).
  virtual void Apply(float eased, int loop) = 0;
  // The loop type this kind of tween can play (sequences only restart).
  virtual LoopType AcceptLoopType(LoopType type) const { return type; }
  // Before Rewind puts the start values back (sequences reset their children).
  virtual void OnRewind() {}
  // Shake tweens draw their random offsets from here.
  virtual void SetSeed(std::uint32_t) {}

  // Moves the clock on by dt seconds (delay first) and fires what it passes.
  void Advance(double dt);
  // Goes to `t` seconds after the delay; fires the callbacks passed on the way.
  void Goto(double t);
  // To the end (as if played out), firing OnComplete; endless tweens end their current loop.
  void Complete();
  // Back to the start values, delay pending again.
  void Rewind();
  // As it was made: playing, delay pending, start values read again at its first step.
  void Renew();
  void Kill();
  bool LinkAlive() const;
  float Eased(int loop, double progress) const;

  double _duration = 1;
  double _delay = 0;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;  // -1: endless
  LoopType _loopType = LoopType::Restart;
  bool _realClock = false;
  bool _relative = false;
  bool _autoKill = true;
  std::string _id;
  std::function<void()> _onComplete;
  std::function<void()> _onStepComplete;
  std::function<void()> _onUpdate;

  bool _linkedObject = false;
  bool _linkedComponent = false;
  Handle<GameObject> _linkObject;
  Handle<Component> _linkComponent;

  double _delayLeft = 0;
  double _time = 0;  // seconds after the delay
  int _completedLoops = 0;
  bool _started = false;
  bool _playing = true;
  bool _complete = false;
  bool _killed = false;
  bool _inSequence = false;
  std::uint64_t _generation = 0;  // bumped by Restart and Rewind so callbacks see it

  // Brought up to date only when the picture is drawn or the tween is controlled
  // (TweenEngine::MakeAmbient); `_ambientSince` is the engine clock it was brought to.
  bool _ambient = false;
  double _ambientSince = 0;
  TweenEngine* _engine = nullptr;
  // Before a control changes an ambient tween: the time it is owed first.
  void CatchUp();

  // Paused or kept complete, out of the frame's run until a control wakes it.
  bool _parked = false;
  std::uint64_t _order = 0;  // when it was added: a woken tween runs in its old place
  // After a control that may have set it going again.
  void Wake();
};

}  // namespace rb
