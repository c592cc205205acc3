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
  // By index: callbacks may add tweens (they wait in _added), kill any tween, or wake
  // a parked one (it goes back to its place and the cursor follows).
  // No copy of the owner: only parking takes one out before the Sweep below.
  for (_cursor = 0; _cursor < _tweens.size();) {
    Tween* t = _tweens[_cursor].get();
    if (t->_killed || t->_inSequence || t->_ambient) {
      ++_cursor;
      continue;
    }
    if (!t->_playing || t->_complete) {
      // Nothing moves until a control sets it going; it still dies with its target.
      if (t->LinkAlive()) {
        Park(_cursor);
        continue;
      }
      t->Kill();
      ++_cursor;
      continue;
    }
    t->Advance(t->_realClock ? realDt : gameDt);
    ++_cursor;
  }
  _updating = false;
  Sweep();
}

TweenHandle TweenEngine::Add(std::shared_ptr<Tween> tween) {
  TweenHandle handle(tween);
  tween->_delayLeft = tween->_delay;
  tween->_engine = this;
  tween->_order = ++_nextOrder;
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

void TweenEngine::Detach(Tween& tween) {
  Unpark(tween);
  tween._inSequence = true;
}

void TweenEngine::Park(std::size_t index) {
  std::shared_ptr<Tween>& t = _tweens[index];
  t->_parked = true;
  if (_parked.size() >= _parkedSweepAt) {
    // Now and then: those whose target went while they waited.
    std::erase_if(_parked, [](const std::shared_ptr<Tween>& p) { return p->IsKilled(); });
    _parkedSweepAt = 2 * _parked.size() + 16;
  }
  _parked.push_back(std::move(t));
  _tweens.erase(_tweens.begin() + static_cast<std::ptrdiff_t>(index));
}

void TweenEngine::Unpark(Tween& tween) {
  if (!tween._parked) return;
  tween._parked = false;
  std::erase_if(_parked, [&tween](const std::shared_ptr<Tween>& p) { return p.get() == &tween; });
}

void TweenEngine::Wake(Tween& tween) {
  if (!tween._parked || tween._killed || tween._inSequence || !tween._playing || tween._complete) return;
  auto it = std::find_if(_parked.begin(), _parked.end(), [&tween](const std::shared_ptr<Tween>& p) { return p.get() == &tween; });
  if (it == _parked.end()) return;
  std::shared_ptr<Tween> t = std::move(*it);
  _parked.erase(it);
  tween._parked = false;
  auto at = std::lower_bound(_tweens.begin(), _tweens.end(), tween._order,
                             [](const std::shared_ptr<Tween>& a, std::uint64_t order) { return a->_order < order; });
  const auto index = static_cast<std::size_t>(at - _tweens.begin());
  _tweens.insert(at, std::move(t));
  // Woken by a tween that runs after it: it waits for the next frame, as it did in place.
  if (_updating && index <= _cursor) ++_cursor;
}

void TweenEngine::MakeAmbient(const TweenHandle& handle) {
  std::shared_ptr<Tween> t = handle.Lock();
  if (!t || t->_ambient || t->_inSequence || t->_engine != this) return;
  Unpark(*t);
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
  if (_parkedKilled) {
    std::erase_if(_parked, [](const std::shared_ptr<Tween>& p) { return p->_killed; });
    _parkedKilled = false;
  }
}

template <typename F>
int TweenEngine::ForEachLive(std::string_view id, bool all, F f) {
  // A snapshot: completing a tween may run callbacks that add or kill tweens.
  // Ambient tweens once, from their own list (the frame lists drop them lazily).
  // Parked ones in the places they had in the frame's run.
  std::vector<std::shared_ptr<Tween>> snapshot;
  for (const auto* list : {&_tweens, &_parked, &_added})
    for (const auto& t : *list)
      if (!t->_ambient) snapshot.push_back(t);
  std::sort(snapshot.begin(), snapshot.end(),
            [](const std::shared_ptr<Tween>& a, const std::shared_ptr<Tween>& b) { return a->_order < b->_order; });
  snapshot.insert(snapshot.end(), _ambient.begin(), _ambient.end());
  int n = 0;
  for (auto& t : snapshot) {
    if (t->IsKilled() || t->_inSequence || (!all && t->_id != id)) continue;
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
  return ForEachLive(id, false, [](Tween& t) {
    t._playing = true;
    t.Wake();
  });
}

std::size_t TweenEngine::Count() const {
  auto live = [](const std::shared_ptr<Tween>& t) { return !t->_killed && !t->_inSequence && !t->_ambient; };
  auto ambient = [](const std::shared_ptr<Tween>& t) { return !t->_killed; };
  auto parked = [](const std::shared_ptr<Tween>& t) { return !t->IsKilled() && !t->_inSequence; };
  return std::count_if(_tweens.begin(), _tweens.end(), live) + std::count_if(_added.begin(), _added.end(), live) +
         std::count_if(_parked.begin(), _parked.end(), parked) + std::count_if(_ambient.begin(), _ambient.end(), ambient);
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
