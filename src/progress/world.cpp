#include "progress/world.h"

#include "flow/game_data.h"
#include "platform/base/log.h"
#include "progress/stored_flag.h"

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
    std::string key = "world_unlock_" + std::to_string(id);
    _unlock = std::make_unique<BoolReactiveProperty>(ReadStoredFlag(GameData::Store(), key, isDefault));
    _unlockWriter = _unlock->Subscribe([this, key](bool value) {
      WriteStoredFlag(GameData::Store(), key, value);
      // The first level opens once both flags hold, whichever came last.
      if (value && UnlockTime().Value()) OpenFirstMap();
    });
  }
  return *_unlock;
}

BoolReactiveProperty& World::UnlockTime() {
  if (!_unlockTime) {
    std::string key = "world_unlock_time_" + std::to_string(id);
    _unlockTime = std::make_unique<BoolReactiveProperty>(ReadStoredFlag(GameData::Store(), key, isDefault));
    _unlockTimeWriter = _unlockTime->Subscribe([this, key](bool value) {
      WriteStoredFlag(GameData::Store(), key, value);
      if (value) OpenFirstMap();
    });
  }
  return *_unlockTime;
}

BoolReactiveProperty& World::complete() {
  if (!_complete) {
    std::string key = "world_complete_" + std::to_string(id);
    _complete = std::make_unique<BoolReactiveProperty>(ReadStoredFlag(GameData::Store(), key, isDefault));
    _completeWriter =
        _complete->Subscribe([key](bool value) { WriteStoredFlag(GameData::Store(), key, value); });
  }
  return *_complete;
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

int World::StarTotal() {
  int total = 0;
  for (auto& map : maps)
    if (map.star().Value() >= 0) total += map.star().Value() + 1;
  return total;
}

}  // namespace rb
