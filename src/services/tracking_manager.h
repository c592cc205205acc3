#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Reports game events to analytics. Until the analytics and attribution services
// are connected, every event is written to the debug log as one line:
// "[tracking] level_start from_where=menu_click level_id=3".
class TrackingManager : public Component {
 public:
  // The first one created; null before it exists and after it is destroyed.
  static TrackingManager* instance;

  static void Describe(TypeBuilder<TrackingManager>&) {}

  void LogWith(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
  void LevelStart(const std::string& from, int level_id);
  void LevetWin(int lvValue, int duration, int star);
  void LogGetCoinLv(const std::string& lv, int coinCollect, int coinBonus, int totalCoin);
  void LevelFail(int level_id);
  void Revive(const std::string& from, int lvValue);
  void ReplayInPopup(const std::string& from, int lvValue, const std::string& currentBallNewName);
  void BackMenu(const std::string& backto, const std::string& from, int lvValue,
                const std::string& currentBallNewName);
  void UnlockNewSkin(const std::string& from, int lvValue, const std::string& currentBallNewName);
  void PlayTryingNewSkin(const std::string& from, int lvValue, const std::string& currentBallNewName);
  void BuyItemInShop(const std::string& item);
  void Retention(int lv, int day);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  static void Report(const std::string& event, const Parameters& parameters);
};

}  // namespace rb
