/*
 * Keeps one level's progress in the store, under keys built from its id or, for stars and times,
 * from progressName when that is set. The star and unlock values are observables made on first
 * use, while the other values are read from the store at each call. RecordRun joins them: it
 * judges a run against the kept star and time, then writes the changes in one transaction.
 */
#include "progress/map.h"

#include "platform/store/store_transaction.h"
#include "progress/game_storage.h"

namespace rb {

void Map::Describe(TypeBuilder<Map>& t) {
  t.Field("id", &Map::id);
  t.Field("endMap", &Map::endMap);
}

std::string Map::StarKey() const {
  return progressName.empty() ? "Star_Level_" + std::to_string(id) : "Star_UserLevel_" + progressName;
}
std::string Map::UnlockKey() const { return "Unlock_Level_" + std::to_string(id); }
std::string Map::RewardFirstTimeKey() const { return "firstReward_" + std::to_string(id); }
std::string Map::BestTimeKey() const {
  return progressName.empty() ? "Time_Level_" + std::to_string(id) : "Time_UserLevel_" + progressName;
}
std::string Map::BestAssistedKey() const {
  return progressName.empty() ? "TimeAssisted_Level_" + std::to_string(id) : "TimeAssisted_UserLevel_" + progressName;
}

IntReactiveProperty& Map::star() {
  // The key is fixed at this first call, so id and progressName must be set before it.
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

int Map::BestSeconds() const {
  int seconds = GameStorage::Store().GetInt(BestTimeKey(), -1);
  return seconds >= 0 ? seconds : -1;
}

bool Map::BestAssisted() const { return ReadStoredFlag(GameStorage::Store(), BestAssistedKey(), false); }

bool Map::RecordRun(int value, int seconds, bool assisted) {
  // Both are read before any write, as they are what the run is compared with. Against star 1 in
  // 40 seconds, 1 in 35 and 2 in 90 are better, 0 in 10 is not.
  const int best = star().Value();
  const int bestSeconds = BestSeconds();
  // The time belongs to the best-star run: a run with fewer stars keeps neither.
  bool better = value > best || (value == best && (bestSeconds < 0 || seconds < bestSeconds));
  StoreTransaction change(GameStorage::Store());
  if (better) {
    GameStorage::Store().SetInt(BestTimeKey(), seconds);
    WriteStoredFlag(GameStorage::Store(), BestAssistedKey(), assisted);
  }
  // Runs after the time is written, so a star subscriber that calls BestSeconds gets this run's
  // time.
  SetStar(value);
  return better;
}

}  // namespace rb
