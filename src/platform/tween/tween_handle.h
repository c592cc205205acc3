#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/subscription.h"
#include "platform/tween/tween.h"

namespace rb {

// A weak handle on a tween, used to set it up fluently right after a Do... call and
// to control it later: `DoMove(t, {0, 2}, 0.5f).SetEase(Ease::OutBack).SetDelay(1);`
// Every call on a dead tween (killed, completed and auto-killed, or never made)
// does nothing. Settings are meant to be given before the tween first runs.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

  TweenHandle& SetEase(Ease ease);
  // Seconds on the tween's clock before it starts (and before each Restart).
  TweenHandle& SetDelay(double seconds);
  // Plays `count` loops in all (-1 endless; 0 counts as 1).
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  // True: runs on the real clock, ignoring the time scale.
  TweenHandle& SetUpdate(bool realClock);
  // The end value is added to the start value.
  TweenHandle& SetRelative(bool relative = true);
  // False keeps a completed tween so it can be restarted; it still dies with its target.
  TweenHandle& SetAutoKill(bool autoKill);
  TweenHandle& SetId(std::string id);
  // The tween dies (silently) when this object or component is destroyed.
  TweenHandle& SetLink(GameObject& object);
  TweenHandle& SetLink(Component& component);
  // Seed of the random offsets of a shake; the engine gives each shake its own.
  TweenHandle& SetSeed(std::uint32_t seed);
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& OnStepComplete(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);

  // Kills the tween; with complete, first puts it at its end and fires OnComplete.
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  void Pause();
  void Play();
  // Back to the start values and playing again, delay included.
  void Restart();
  // Back to the start values, paused.
  void Rewind();
  // As it was made, without making it again: playing, delay pending, and its start
  // values read afresh at its first step (a reused object starts from where it is).
  void Renew();
  // To the end, firing OnComplete (kept alive only when auto-kill is off).
  void Complete();
  // Disposing the subscription kills the tween: put it in a component's bag.
  Subscription AsSubscription() const;

  std::shared_ptr<Tween> Lock() const;

 private:
  static void KillTween(void* tween, void*, std::uint64_t);
  std::weak_ptr<Tween> _tween;
};

}  // namespace rb
