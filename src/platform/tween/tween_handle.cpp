/*
 * Puts the handle's fluent setters and controls onto a tween it holds weakly, so each call first
 * resolves the weak pointer and does nothing when the tween is gone or killed. Setters write
 * straight into the tween's fields. Controls first call CatchUp, so a tween outside the per-frame
 * run gets the time it is owed before its state changes. Those that set a tween going then call
 * Wake, which returns a parked one to the engine's run.
 */
#include "platform/tween/tween_handle.h"

namespace rb {
namespace {
// The live tween behind a handle, or null.
Tween* Live(const std::weak_ptr<Tween>& weak) {
  auto t = weak.lock();
  return t && !t->IsKilled() ? t.get() : nullptr;
}
}  // namespace

// Unlike Live, this shares ownership, so the tween outlives a callback that drops the engine's own
// reference in the middle of a control.
std::shared_ptr<Tween> TweenHandle::Lock() const {
  auto t = _tween.lock();
  return t && !t->IsKilled() ? t : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = Live(_tween)) t->_ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(double seconds) {
  if (auto* t = Live(_tween)) {
    // Only the part of the delay not yet waited counts from now on.
    double waited = t->_delay - t->_delayLeft;
    // The waited time is taken before this overwrites the old delay. With 0.5 of 2 seconds waited,
    // a new delay of 1 leaves 0.5, and one of 0.3 leaves 0. A started tween keeps only the new
    // full length.
    t->_delay = seconds > 0 ? seconds : 0;
    if (!t->_started) t->_delayLeft = t->_delay > waited ? t->_delay - waited : 0;
  }
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto* t = Live(_tween)) {
    t->_loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    t->_loopType = t->AcceptLoopType(type);
  }
  return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool realClock) {
  if (auto* t = Live(_tween)) t->_realClock = realClock;
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto* t = Live(_tween)) t->_relative = relative;
  return *this;
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (auto* t = Live(_tween)) t->_autoKill = autoKill;
  return *this;
}
TweenHandle& TweenHandle::SetId(std::string id) {
  if (auto* t = Live(_tween)) t->_id = std::move(id);
  return *this;
}
TweenHandle& TweenHandle::SetLink(GameObject& object) {
  if (auto* t = Live(_tween)) {
    t->_linkedObject = true;
    t->_linkObject = object.handle();
  }
  return *this;
}
TweenHandle& TweenHandle::SetLink(Component& component) {
  if (auto* t = Live(_tween)) {
    t->_linkedComponent = true;
    t->_linkComponent = HandleTo(&component);
  }
  return *this;
}
TweenHandle& TweenHandle::SetSeed(std::uint32_t seed) {
  if (auto* t = Live(_tween)) t->SetSeed(seed);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* t = Live(_tween)) t->_onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
  if (auto* t = Live(_tween)) t->_onStepComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto* t = Live(_tween)) t->_onUpdate = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  auto t = Lock();
  if (!t) return;
  t->CatchUp();
  if (complete) t->Complete();
  t->Kill();
}
bool TweenHandle::IsActive() const { return Live(_tween) != nullptr; }
bool TweenHandle::IsPlaying() const {
  auto* t = Live(_tween);
  return t && t->IsPlaying();
}
bool TweenHandle::IsComplete() const {
  auto* t = Live(_tween);
  return t && t->IsComplete();
}
void TweenHandle::Pause() {
  if (auto* t = Live(_tween)) {
    t->CatchUp();
    t->_playing = false;
  }
}
void TweenHandle::Play() {
  if (auto* t = Live(_tween)) {
    t->CatchUp();
    t->_playing = true;
    t->Wake();
  }
}
void TweenHandle::Restart() {
  auto t = Lock();
  // Rewinding puts start values back on the target, so it is refused once the link is dead.
  if (!t || !t->LinkAlive()) return;
  t->CatchUp();
  t->Rewind();
  t->_playing = true;
  // Comes after the rewind and the playing flag, because the engine ignores a wake for a tween
  // that is paused or complete.
  t->Wake();
}
void TweenHandle::Rewind() {
  auto t = Lock();
  if (!t || !t->LinkAlive()) return;
  t->CatchUp();
  t->Rewind();
  t->_playing = false;
}
void TweenHandle::Renew() {
  auto t = Lock();
  if (!t || !t->LinkAlive()) return;
  t->CatchUp();
  t->Renew();
  t->Wake();
}
void TweenHandle::Complete() {
  if (auto t = Lock()) {
    t->CatchUp();
    t->Complete();
    // Tests the flag, so a tween that did not end up complete stays alive, as does one with
    // auto-kill off.
    if (t->_complete && t->_autoKill) t->Kill();
  }
}

Subscription TweenHandle::AsSubscription() const {
  return Subscription(std::weak_ptr<Tween>(_tween), &KillTween, nullptr, 0);
}

// Kills directly, with no catching up and no completion. The pointer must have started as a Tween
// pointer for this cast to hold.
void TweenHandle::KillTween(void* tween, void*, std::uint64_t) { static_cast<Tween*>(tween)->Kill(); }

}  // namespace rb
