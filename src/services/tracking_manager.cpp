#include "services/tracking_manager.h"

#include "platform/base/log.h"

namespace rb {

TrackingManager* TrackingManager::instance = nullptr;

void TrackingManager::Awake() {
  if (!instance) instance = this;
}

void TrackingManager::OnDestroy() {
  // A dangling instance would be called by every later event.
  if (instance == this) instance = nullptr;
}

void TrackingManager::Report(const std::string& event, const Parameters& parameters) {
  std::string line = "[tracking] " + event;
  for (auto& [name, value] : parameters) line += " " + name + "=" + value;
  Log::Info(line);
}

void TrackingManager::LogWith(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
  Report(name, {{parameterName, parameterValue}});
}

void TrackingManager::LevelStart(const std::string& from, int level_id) {
  Report("level_start", {{"from_where", from}, {"level_id", std::to_string(level_id)}});
}

void TrackingManager::LevetWin(int lvValue, int duration, int star) {
  Report("level_win",
         {{"level_id", std::to_string(lvValue)}, {"duration", std::to_string(duration)}, {"star", std::to_string(star)}});
}

void TrackingManager::LogGetCoinLv(const std::string& lv, int coinCollect, int coinBonus, int totalCoin) {
  Report("collected_coin_lv", {{"lv_id", lv},
                               {"coin_collected", std::to_string(coinCollect)},
                               {"coin_bonus", std::to_string(coinBonus)},
                               {"coin_total", std::to_string(totalCoin)}});
}

void TrackingManager::LevelFail(int level_id) { Report("level_fail", {{"level_id", std::to_string(level_id)}}); }

void TrackingManager::Revive(const std::string& from, int lvValue) {
  Report("revive", {{"from_where", from}, {"level_id", std::to_string(lvValue)}});
}

void TrackingManager::ReplayInPopup(const std::string& from, int lvValue, const std::string& currentBallNewName) {
  Report("level_replay",
         {{"from_where", from}, {"level_id", std::to_string(lvValue)}, {"ball_skin", currentBallNewName}});
}

void TrackingManager::BackMenu(const std::string& backto, const std::string& from, int lvValue,
                               const std::string& currentBallNewName) {
  Report("back_menu", {{"back_to_popup", backto},
                       {"from_where", from},
                       {"level_id", std::to_string(lvValue)},
                       {"ball_skin", currentBallNewName}});
}

void TrackingManager::UnlockNewSkin(const std::string& from, int lvValue, const std::string& currentBallNewName) {
  Report("unlock_new_skin",
         {{"from_where", from}, {"level_id", std::to_string(lvValue)}, {"ball_skin", currentBallNewName}});
}

void TrackingManager::PlayTryingNewSkin(const std::string& from, int lvValue, const std::string& currentBallNewName) {
  Report("play_trying_new_skin",
         {{"from_where", from}, {"level_id", std::to_string(lvValue)}, {"ball_skin", currentBallNewName}});
}

void TrackingManager::BuyItemInShop(const std::string& item) { Report("buy_item_in_shop", {{"item", item}}); }

void TrackingManager::Retention(int lv, int day) {
  Report("retention", {{"lv_id", std::to_string(lv)}, {"retention_day", std::to_string(day)}});
}

}  // namespace rb
