#include "platform/tween/tween_engine.h"

#include <algorithm>
#include <limits>

#include "platform/scene/scene.h"

namespace rb {

TweenEngine* TweenEngine::Of(const Scene& scene) { return scene.Service<TweenEngine>(); }

void TweenEngine::Update(double gameDt, double realDt) {
  _gameSeconds += std::max(0.0, gameDt);
  _realSeconds += std::max(0.0, realDt);
  _updating = true;
  // By index: callbacks may add tweens (they wait in _added) or kill any tween.
  // No copy of the owner: nothing leaves _tweens before the Sweep below.
  for (std::size_t i = 0; i < _tweens.size(); ++i) {
    Tween* t = _tweens[i].get();
    if (t->_killed || t->_inSequence || t->_ambient) continue;
    t->Advance(t->_realClock ? realDt : gameDt);
  }
  _updating = false;
  Sweep();
}

TweenHandle TweenEngine::Add(std::shared_ptr<Tween> tween) {
  TweenHandle handle(tween);
  tween->_delayLeft = tween->_delay;
  tween->_engine = this;
  (_updating ? _added : _tweens).push_back(std::move(tween));
  return handle;
}

double TweenEngine::TimeToNextStart(double gameScale) const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto* list : {&_tweens, &_added, &_ambient})
    for (const auto& t : *list) {
      if (t->_killed) continue;
      if (t->_started || !t->IsPlaying() || t->_inSequence) continue;
      if (t->_realClock) next = std::min(next, t->_delayLeft);
      else if (gameScale > 0) next = std::min(next, t->_delayLeft / gameScale);
    }
  return next;
}

void TweenEngine::Detach(Tween& tween) { tween._inSequence = true; }

void TweenEngine::MakeAmbient(const TweenHandle& handle) {
  std::shared_ptr<Tween> t = handle.Lock();
  if (!t || t->_ambient || t->_inSequence || t->_engine != this) return;
  t->_ambient = true;
  t->_ambientSince = t->_realClock ? _realSeconds : _gameSeconds;
  // Update skips it from now on and the next Sweep drops it from the frame's list.
  if (_ambient.size() >= _ambientSweepAt) {
    std::erase_if(_ambient, [](const std::shared_ptr<Tween>& a) { return a->_killed; });
    _ambientSweepAt = 2 * _ambient.size() + 16;
  }
  _ambient.push_back(std::move(t));
}

void TweenEngine::CatchUp(Tween& tween) {
  if (!tween._ambient) return;
  const double now = tween._realClock ? _realSeconds : _gameSeconds;
  const double owed = now - tween._ambientSince;
  tween._ambientSince = now;
  if (owed > 0) tween.Advance(owed);
}

void TweenEngine::CatchUpAmbient() {
  for (auto& t : _ambient)
    if (!t->_killed) CatchUp(*t);
}

void TweenEngine::Sweep() {
  auto dead = [](const std::shared_ptr<Tween>& t) { return t->_killed || t->_inSequence || t->_ambient; };
  std::erase_if(_tweens, dead);
  for (auto& t : _added)
    if (!dead(t)) _tweens.push_back(std::move(t));
  _added.clear();
}

template <typename F>
int TweenEngine::ForEachLive(std::string_view id, bool all, F f) {
  // A snapshot: completing a tween may run callbacks that add or kill tweens.
  // Ambient tweens once, from their own list (the frame lists drop them lazily).
  std::vector<std::shared_ptr<Tween>> snapshot;
  for (const auto* list : {&_tweens, &_added})
    for (const auto& t : *list)
      if (!t->_ambient) snapshot.push_back(t);
  snapshot.insert(snapshot.end(), _ambient.begin(), _ambient.end());
  int n = 0;
  for (auto& t : snapshot) {
    if (t->_killed || t->_inSequence || (!all && t->_id != id)) continue;
    CatchUp(*t);
    f(*t);
    ++n;
  }
  if (!_updating) Sweep();
  return n;
}

int TweenEngine::KillAll(bool complete) {
  return ForEachLive({}, true, [complete](Tween& t) {
    if (complete) t.Complete();
    t.Kill();
  });
}

int TweenEngine::Kill(std::string_view id, bool complete) {
  return ForEachLive(id, false, [complete](Tween& t) {
    if (complete) t.Complete();
    t.Kill();
  });
}

int TweenEngine::Pause(std::string_view id) {
  return ForEachLive(id, false, [](Tween& t) { t._playing = false; });
}

int TweenEngine::Play(std::string_view id) {
  return ForEachLive(id, false, [](Tween& t) { t._playing = true; });
}

std::size_t TweenEngine::Count() const {
  auto live = [](const std::shared_ptr<Tween>& t) { return !t->_killed && !t->_inSequence && !t->_ambient; };
  auto ambient = [](const std::shared_ptr<Tween>& t) { return !t->_killed; };
  return std::count_if(_tweens.begin(), _tweens.end(), live) + std::count_if(_added.begin(), _added.end(), live) +
         std::count_if(_ambient.begin(), _ambient.end(), ambient);
}

std::uint32_t TweenEngine::NextSeed() {
  // splitmix-style step: neighbouring seeds give unrelated shakes.
  _seed += 0x9E3779B9u;
  std::uint32_t z = _seed;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace rb
