/*
 * Describes a ball skin's record fields and keeps its owned flag, picked flag and video counter in
 * the game's store. A flag is built on first use: its starting value is read from the store, then
 * a subscribed writer saves its changes. Reading prefers the older name key, and writing keeps
 * that key in step where it exists while also filling the id key.
 */
#include "progress/ball_data.h"

#include "platform/store/store_transaction.h"
#include "progress/stored_value.h"

namespace rb {

// Members not listed keep their defaults: name, _id, price, amountAds and the unset flags. The
// copy therefore cannot stand in for the catalogue skin where store keys are built.
BallData::BallData(const BallData& ball)
    : newName(ball.newName),
      isDefault(ball.isDefault),
      icon(ball.icon),
      life(ball.life),
      health(ball.health),
      _skin(ball._skin) {}

void BallData::Describe(TypeBuilder<BallData>& t) {
  t.Field("_id", &BallData::_id);
  t.Field("_skin", &BallData::_skin);
  t.Field("name", &BallData::name);
  t.Field("newName", &BallData::newName);
  t.Field("isDefault", &BallData::isDefault);
  t.Field("icon", &BallData::icon);
  t.Field("life", &BallData::life);
  t.Field("health", &BallData::health);
  t.Field("price", &BallData::price);
  t.Field("amountAds", &BallData::amountAds);
}

bool BallData::ReadFlag(const std::string& oldKey, const std::string& idKey) const {
  IKeyValueStore& store = GameStorage::Store();
  // A save from before the id keys decides by its name key whenever it has one:
  // falling back to the id key's default would leave the default skin picked
  // beside the one the player chose.
  return store.HasKey(oldKey) ? ReadStoredFlag(store, oldKey, false) : ReadStoredFlag(store, idKey, isDefault);
}

bool BallData::IsOwned() const {
  // An existing flag holds the current answer; otherwise the store is read without building a flag
  // or a writer.
  if (_unlock) return _unlock->Value();
  return ReadFlag("data_unlock_" + name, "data_unlock_ball_id_" + std::to_string(_id));
}

std::unique_ptr<BoolReactiveProperty> BallData::MakeFlag(const std::string& oldKey, const std::string& idKey,
                                                         Subscription& writer) {
  auto flag = std::make_unique<BoolReactiveProperty>(ReadFlag(oldKey, idKey));
  // The keys are captured by value because the writer outlives this call, and the callers pass
  // temporary strings.
  writer = flag->Subscribe([oldKey, idKey](bool v) {
    IKeyValueStore& s = GameStorage::Store();
    // The name key is updated but not created: ReadFlag prefers it, so a stale one would hide the
    // new value.
    if (s.HasKey(oldKey)) WriteStoredFlag(s, oldKey, v);
    WriteStoredFlag(s, idKey, v);
  });
  return flag;
}

BoolReactiveProperty& BallData::unlock() {
  if (!_unlock)
    _unlock = MakeFlag("data_unlock_" + name, "data_unlock_ball_id_" + std::to_string(_id), _unlockWriter);
  return *_unlock;
}

BoolReactiveProperty& BallData::isPick() {
  if (!_isPick) _isPick = MakeFlag("data_pick_" + name, "data_pick_ball_id_" + std::to_string(_id), _isPickWriter);
  return *_isPick;
}

// The name follows without an underscore, unlike in the flag keys: "A" gives "count_watch_adsA".
// Changing that would lose sight of saved counts.
int BallData::countWatchAds() const { return GameStorage::Store().GetInt("count_watch_ads" + name, 0); }

void BallData::SetCountWatchAds(int value) {
  StoreTransaction watched(GameStorage::Store());
  // With amountAds 3, a count of 2 changes nothing and 3 unlocks. A lower count set later does not
  // lock the skin again.
  if (value >= amountAds) unlock().SetValue(true);
  GameStorage::Store().SetInt("count_watch_ads" + name, value);
}

std::string BallData::CountWatchAds() const {
  return std::to_string(countWatchAds()) + "/" + std::to_string(amountAds);
}

}  // namespace rb
