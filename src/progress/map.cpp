#include "progress/map.h"

#include "progress/game_storage.h"

namespace rb {

void Map::Describe(TypeBuilder<Map>& t) {
  t.Field("id", &Map::id);
  t.Field("endMap", &Map::endMap);
}

std::string Map::StarKey() const { return "Star_Level_" + std::to_string(id); }
std::string Map::UnlockKey() const { return "Unlock_Level_" + std::to_string(id); }
std::string Map::RewardFirstTimeKey() const { return "firstReward_" + std::to_string(id); }

IntReactiveProperty& Map::star() {
  if (!_star) _star.emplace(StarKey(), -1, nullptr, StoredRange{-1, 2});
  return _star->Property();
}

BoolReactiveProperty& Map::Unlock() {
  if (!_unlock) _unlock.emplace(UnlockKey(), id == 1);
  return _unlock->Property();
}

bool Map::GetRewardFirstTime() const { return ReadStoredFlag(GameStorage::Store(), RewardFirstTimeKey(), false); }

void Map::SetGetRewardFirstTime(bool value) { WriteStoredFlag(GameStorage::Store(), RewardFirstTimeKey(), value); }

void Map::SetStar(int value) {
  if (value > star().Value()) star().SetValue(value);
}

}  // namespace rb
