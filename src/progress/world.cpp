#include "progress/world.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/base/log.h"
#include "progress/game_storage.h"

namespace rb {

void World::Describe(TypeBuilder<World>& t) {
  t.Field("isDefault", &World::isDefault);
  t.Field("name", &World::name);
  t.Field("id", &World::id);
  t.Field("_durationCoolDown", &World::_durationCoolDown);
  t.Field("_timePerAds", &World::_timePerAds);
  t.Field("sprite", &World::sprite);
  t.Field("_pathBg", &World::_pathBg);
  t.Field("maps", &World::maps);
}

BoolReactiveProperty& World::unlock() {
  if (!_unlock) {
    // The first level opens once both flags hold, whichever came last.
    _unlock.emplace("world_unlock_" + std::to_string(id), isDefault, [this](const bool& value) {
      if (value && UnlockTime().Value()) OpenFirstMap();
    });
    // The default world is open from the first run: a damaged flag must not lock it.
    if (isDefault) _unlock->Property().SetValue(true);
  }
  return _unlock->Property();
}

BoolReactiveProperty& World::UnlockTime() {
  if (!_unlockTime) {
    _unlockTime.emplace("world_unlock_time_" + std::to_string(id), isDefault, [this](const bool& value) {
      if (value) OpenFirstMap();
    });
    if (isDefault) _unlockTime->Property().SetValue(true);
  }
  return _unlockTime->Property();
}

BoolReactiveProperty& World::complete() {
  if (!_complete) _complete.emplace("world_complete_" + std::to_string(id), isDefault);
  return _complete->Property();
}

void World::OpenFirstMap() {
  if (!maps.empty()) maps.front().Unlock().SetValue(true);
}

void World::UnlockNextMap(int nextLvId, const std::function<void(bool)>& completeChapter) {
  Log::Info("UnlockNextMap " + std::to_string(id) + " - " + std::to_string(nextLvId));
  for (auto& map : maps) {
    if (map.id == nextLvId) {
      map.Unlock().SetValue(true);
      break;
    }
  }
  CheckComplete(nextLvId - 1, completeChapter);
}

void World::CheckComplete(int lv, const std::function<void(bool)>& completeChapter) {
  if (maps.empty() || lv != maps.back().id || maps.back().endMap) return;
  complete().SetValue(true);
  if (completeChapter) completeChapter(true);
  Log::Info("CheckComplete " + std::to_string(id));
  cbCompleteChapter.Emit(id);
}

void World::AutoSetId() {
  for (std::size_t i = 0; i < maps.size(); ++i) maps[i].id = static_cast<int>(i) + 15 * id - 14;
}

LocalDateTime World::ReadStartTime() {
  auto& store = GameStorage::Store();
  const LocalDateTime now = LocalClock::Now();
  std::optional<LocalDateTime> start;
  if (store.HasKey(StartTimeKey())) {
    std::string text = store.GetString(StartTimeKey(), "");
    start = ParseLocalDateTime(text);
    if (!start)
      Log::Error("World " + std::to_string(id) + ": the cool-down start \"" + text + "\" stored under " +
                 StartTimeKey() + " is not a date-time (expected YYYY-MM-DD HH:MM:SS); counting from now");
  }
  // A start later than now is a clock set back: waiting for it would stretch the cool-down.
  if (start && *start <= now) return *start;
  store.SetString(StartTimeKey(), FormatLocalDateTime(now));
  return now;
}

void World::ActiveCoolDownUnlock(TimerQueue& ticker) {
  if (!unlock().Value() || UnlockTime().Value()) return;
  // Once per run, unless the queue the ticker ran on was cleared (a scene reload).
  bool tickerLost = _hasTicker && _tickerAlive.expired();
  if (_isCoolDown && !tickerLost) return;
  _isCoolDown = true;
  LocalDateTime start = ReadStartTime();
  CheckTime(start);
  StartTicker(ticker, start);
}

void World::ClickUnlockTime(TimerQueue& ticker) {
  LocalDateTime start = ReadStartTime() - std::chrono::seconds(_timePerAds);
  GameStorage::Store().SetString(StartTimeKey(), FormatLocalDateTime(start));
  CheckTime(start);
  StartTicker(ticker, start);
}

void World::StartTicker(TimerQueue& ticker, LocalDateTime start) {
  _oberver.Dispose();
  // Dies with the timer's callback, so a cleared queue shows as a lost ticker.
  auto alive = std::make_shared<int>(0);
  _tickerAlive = alive;
  _hasTicker = true;
  _oberver = ticker.Every(1.0, [this, start, alive]() mutable {
    if (UnlockTime().Value()) return;
    if (start > LocalClock::Now()) start = ReadStartTime();  // the clock was set back
    CheckTime(start);
  });
}

void World::CheckTime(LocalDateTime firstCurTime) {
  // A start in the future counts as now. A microsecond of slack: frame times summed in
  // binary fractions fall just short of whole seconds.
  double elapsed = std::max(0.0, (LocalClock::Now() - firstCurTime).count()) + 1e-6;
  if (elapsed >= _durationCoolDown) UnlockTime().SetValue(true);
  // Beyond the int range counts as the largest int; 64 bits keep the subtraction defined.
  double whole = std::trunc(elapsed);
  long long elapsedSeconds = whole >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<long long>(whole);
  long long remaining = _durationCoolDown - elapsedSeconds;
  if (remaining <= 0) {
    _timeCool.SetValue("");
    return;
  }
  long long dayCount = remaining / 86400;
  char buffer[64];
  if (dayCount > 0)
    std::snprintf(buffer, sizeof buffer, "%lld.%02lld:%02lld:%02lld", dayCount, remaining % 86400 / 3600,
                  remaining % 3600 / 60, remaining % 60);
  else
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", remaining / 3600, remaining % 3600 / 60,
                  remaining % 60);
  _timeCool.SetValue(buffer);
}

int World::StarTotal() {
  int total = 0;
  for (auto& map : maps)
    if (map.star().Value() >= 0) total += map.star().Value() + 1;
  return total;
}

}  // namespace rb
