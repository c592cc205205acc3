#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive_property.h"
#include "core/signal.h"
#include "core/timer_queue.h"
#include "platform/base/local_clock.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "progress/map.h"
#include "progress/stored_value.h"

namespace rb {

// A world (chapter): an authored asset with its levels in play order. A world's
// place in the menu's list is id - 1. Its flags are read from the store on first
// access and written on every change, the default included.
class World {
 public:
  bool isDefault = false;  // open from the first run; also the default of the three flags
  std::string name = "Chapter 1";
  int id = -1;  // 1-based world number
  ResourcePath sprite;
  std::vector<Map> maps;

  // Called with id when the world completes; handlers stay until their subscription ends.
  Signal<int> cbCompleteChapter;

  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static void Describe(TypeBuilder<World>& t);

  // "world_unlock_" + id: opened because the previous world was completed.
  BoolReactiveProperty& unlock();
  // "world_unlock_time_" + id: the cool-down has run out.
  BoolReactiveProperty& UnlockTime();
  // "world_complete_" + id: the last level has been won.
  BoolReactiveProperty& complete();

  // Remaining cool-down as "hh:mm:ss" ("d.hh:mm:ss" from a day on); "" when none remains.
  StringReactiveProperty& TimeCool() { return _timeCool; }

  const std::string& BgWorld() const { return _pathBg; }

  // Opens level nextLvId when it belongs to this world, then checks completion.
  void UnlockNextMap(int nextLvId, const std::function<void(bool)>& completeChapter);
  // Completes the world when lv is its last level (and that level does not end the game).
  void CheckComplete(int lv, const std::function<void(bool)>& completeChapter);
  // Authoring: numbers the maps by the id rule.
  void AutoSetId();

  // Starts the cool-down countdown of an opened world, once per run: stores the start
  // time the first time ever (or when the stored one is unusable), then ticks every
  // second of `ticker` (a real-time queue).
  void ActiveCoolDownUnlock(TimerQueue& ticker);
  // A completed rewarded video: moves the stored start back by _timePerAds seconds.
  void ClickUnlockTime(TimerQueue& ticker);
  // Opens the world when the cool-down counted from `firstCurTime` has run out; updates TimeCool.
  void CheckTime(LocalDateTime firstCurTime);
  // The countdown was started in this run.
  bool IsCoolDown() const { return _isCoolDown; }
  int DurationCoolDown() const { return _durationCoolDown; }
  int TimePerAds() const { return _timePerAds; }
  // "first_curTime_chapter_" + id: the cool-down start as local date-time text.
  std::string StartTimeKey() const { return "first_curTime_chapter_" + std::to_string(id); }

  // Stars won over all maps, and the most there are to win (three per map).
  int StarTotal();
  int StarMax() const { return 3 * static_cast<int>(maps.size()); }

 private:
  void OpenFirstMap();
  // The stored start. Missing, unreadable (logged) or later than now, it is stamped as now.
  LocalDateTime ReadStartTime();
  void StartTicker(TimerQueue& ticker, LocalDateTime start);

  int _durationCoolDown = 600;  // seconds of real time before an opened world is playable
  int _timePerAds = 600;        // seconds one completed rewarded video takes off the cool-down
  std::string _pathBg = "BgCam/bg_cam_1";

  std::optional<StoredValue<bool>> _unlock;
  std::optional<StoredValue<bool>> _unlockTime;
  std::optional<StoredValue<bool>> _complete;

  StringReactiveProperty _timeCool;
  bool _isCoolDown = false;
  std::weak_ptr<void> _tickerAlive;
  bool _hasTicker = false;
  Subscription _oberver;  // the one-second countdown ticker
};

}  // namespace rb
