/*
 * Loads the ball skins, orders them by id and settles which one is picked, all while the shared
 * instance is being created. Loading must come before settling, which searches the loaded list and
 * does nothing when it is empty. Settling ends in Pick, the same step used for later choices, so
 * the saved flags and the current skin change together. Resources must be bound before the first
 * Instance() call, because the catalogue is not loaded again until a reset.
 */
#include "progress/ball_data_manager.h"

#include <algorithm>

#include "progress/game_storage.h"
#include "platform/scene/resources.h"
#include "platform/base/log.h"
#include "platform/store/store_transaction.h"

namespace rb {

namespace {

constexpr const char* kFolder = "Data/Ball";

std::unique_ptr<BallDataManager>& Slot() {
  static std::unique_ptr<BallDataManager> instance;
  return instance;
}

}  // namespace

BallDataManager& BallDataManager::Instance() {
  auto& instance = Slot();
  // The private constructor rules out make_unique. Code run by the constructor must not call
  // Instance(), since the slot stays null until construction ends.
  if (!instance) instance.reset(new BallDataManager());
  return *instance;
}

void BallDataManager::ResetForTests() { Slot().reset(); }

BallDataManager::BallDataManager() {
  Load();
  SettlePick();
}

void BallDataManager::Load() {
  Resources* assets = GameStorage::Assets();
  if (!assets) {
    Log::Error(std::string("BallDataManager: no resources bound, cannot load ") + kFolder);
    return;
  }
  for (const auto& path : assets->List(kFolder)) {
    // A broken record is reported by the loader; the rest of the catalogue still loads.
    if (auto ball = assets->Record<BallData>(path)) _ballDatas.push_back(ball);
  }
  // Sorting puts equal ids side by side, which the neighbour check below needs; being stable, it
  // keeps such skins in listing order.
  std::stable_sort(_ballDatas.begin(), _ballDatas.end(),
                   [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
  for (std::size_t i = 1; i < _ballDatas.size(); ++i)
    if (_ballDatas[i]->Id() == _ballDatas[i - 1]->Id())
      Log::Warning("Ball skins \"" + _ballDatas[i - 1]->name + "\" and \"" + _ballDatas[i]->name +
                   "\" share _id " + std::to_string(_ballDatas[i]->Id()) +
                   " and so their saved flags; give each skin its own _id");
  if (_ballDatas.empty()) Log::Error(std::string("No ball skins in ") + kFolder + "; the ball keeps its template skin");
}

// Exactly one skin is picked. A save that lost its pick (or a skin that left the
// catalogue) falls back to the default skin; a damaged save with several picks
// keeps the first.
void BallDataManager::SettlePick() {
  if (_ballDatas.empty()) return;
  auto picked = std::find_if(_ballDatas.begin(), _ballDatas.end(), [](const auto& b) { return b->isPick().Value(); });
  if (picked != _ballDatas.end()) {
    if (std::count_if(picked + 1, _ballDatas.end(), [](const auto& b) { return b->isPick().Value(); }) > 0)
      Log::Warning("Several ball skins were saved as picked; keeping \"" + (*picked)->name + "\"");
    // Pick runs even for a skin already flagged, to set _currentBall and clear extra flags: if the
    // second, third and fifth skins were saved as picked, only the second stays.
    Pick(*picked);
    return;
  }
  auto fallback = std::find_if(_ballDatas.begin(), _ballDatas.end(), [](const auto& b) { return b->isDefault; });
  if (fallback == _ballDatas.end()) {
    Log::Error(std::string("No ball skin in ") + kFolder + " has isDefault true; using the first skin");
    fallback = _ballDatas.begin();
  } else {
    Log::Warning("No ball skin was saved as picked; picking the default skin \"" + (*fallback)->name + "\"");
  }
  Pick(*fallback);
}

void BallDataManager::Pick(const std::shared_ptr<BallData>& ball) {
  // A null skin leaves the present pick untouched.
  if (!ball) return;
  StoreTransaction pick(GameStorage::Store());
  // The others are cleared first, so observers may briefly see no pick rather than the old and new
  // together. Skins are compared by pointer, so pass the catalogue's own object: with a copy,
  // every catalogue skin would end up unpicked.
  for (auto& other : _ballDatas)
    if (other != ball) other->isPick().SetValue(false);
  ball->isPick().SetValue(true);
  _currentBall = ball;
}

}  // namespace rb
