#include "platform/tween/tween_engine.h"

#include <algorithm>
#include <limits>

#include "platform/scene/scene.h"

namespace rb {

TweenEngine* TweenEngine::Of(const Scene& scene) { return scene.Service<TweenEngine>(); }

void TweenEngine::Update(double gameDt, double realDt) {
  _updating = true;
  // By index: callbacks may add tweens (they wait in _added) or kill any tween.
  // No copy of the owner: nothing leaves _tweens before the Sweep below.
  for (std::size_t i = 0; i < _tweens.size(); ++i) {
    Tween* t = _tweens[i].get();
    if (t->_killed || t->_inSequence) continue;
    t->Advance(t->_realClock ? realDt : gameDt);
  }
  _updating = false;
  Sweep();
}

TweenHandle TweenEngine::Add(std::shared_ptr<Tween> tween) {
  TweenHandle handle(tween);
  tween->_delayLeft = tween->_delay;
  (_updating ? _added : _tweens).push_back(std::move(tween));
  return handle;
}

double TweenEngine::TimeToNextStart(double gameScale) const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto* list : {&_tweens, &_added})
    for (const auto& t : *list) {
      if (t->_started || !t->IsPlaying() || t->_inSequence) continue;
      if (t->_realClock) next = std::min(next, t->_delayLeft);
      else if (gameScale > 0) next = std::min(next, t->_delayLeft / gameScale);
    }
  return next;
}

void TweenEngine::Detach(Tween& tween) { tween._inSequence = true; }

void TweenEngine::Sweep() {
  auto dead = [](const std::shared_ptr<Tween>& t) { return t->_killed || t->_inSequence; };
  std::erase_if(_tweens, dead);
  for (auto& t : _added)
    if (!dead(t)) _tweens.push_back(std::move(t));
  _added.clear();
}

template <typename F>
int TweenEngine::ForEachLive(std::string_view id, bool all, F f) {
  // A snapshot: completing a tween may run callbacks that add or kill tweens.
  std::vector<std::shared_ptr<Tween>> snapshot = _tweens;
  snapshot.insert(snapshot.end(), _added.begin(), _added.end());
  int n = 0;
  for (auto& t : snapshot) {
    if (t->_killed || t->_inSequence || (!all && t->_id != id)) continue;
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
  auto live = [](const std::shared_ptr<Tween>& t) { return !t->_killed && !t->_inSequence; };
  return std::count_if(_tweens.begin(), _tweens.end(), live) + std::count_if(_added.begin(), _added.end(), live);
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
