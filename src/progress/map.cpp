#include "progress/map.h"

#include "flow/game_data.h"
#include "progress/stored_flag.h"

namespace rb {

void Map::Describe(TypeBuilder<Map>& t) {
  t.Field("id", &Map::id);
  t.Field("endMap", &Map::endMap);
}

std::string Map::StarKey() const { return "Star_Level_" + std::to_string(id); }
std::string Map::UnlockKey() const { return "Unlock_Level_" + std::to_string(id); }
std::string Map::RewardFirstTimeKey() const { return "firstReward_" + std::to_string(id); }

IntReactiveProperty& Map::star() {
  if (!_star) {
    _star = std::make_unique<IntReactiveProperty>(GameData::Store().GetInt(StarKey(), -1));
    // The writer captures the key, not this: the map may still move inside its world's list.
    _starWriter = _star->Subscribe([key = StarKey()](int value) { GameData::Store().SetInt(key, value); });
  }
  return *_star;
}

BoolReactiveProperty& Map::Unlock() {
  if (!_unlock) {
    _unlock = std::make_unique<BoolReactiveProperty>(ReadStoredFlag(GameData::Store(), UnlockKey(), id == 1));
    _unlockWriter =
        _unlock->Subscribe([key = UnlockKey()](bool value) { WriteStoredFlag(GameData::Store(), key, value); });
  }
  return *_unlock;
}

bool Map::GetRewardFirstTime() const { return ReadStoredFlag(GameData::Store(), RewardFirstTimeKey(), false); }

void Map::SetGetRewardFirstTime(bool value) { WriteStoredFlag(GameData::Store(), RewardFirstTimeKey(), value); }

void Map::SetStar(int value) {
  if (value > star().Value()) star().SetValue(value);
}

}  // namespace rb
