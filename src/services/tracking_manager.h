#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/analytics/analytics_client.h"
#include "platform/analytics/attribution_client.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Reports game events: each goes to the analytics service, and most also to the
// attribution service under the event's token (a setting "attribution.token.<event>").
// Every event is also a debug log line, "[tracking] level_start from_where=menu_click
// level_id=3", and, in a headless run, an entry of the report's "analytics" and
// "attribution" lists. Records "first_open" on the first launch and reports retention
// once per launch when the analytics dependency check comes back.
class TrackingManager : public Component {
 public:
  // The first one created; null before it exists and after it is destroyed.
  static TrackingManager* instance;

  // The level number retention reports; the game state above sets it.
  static void SetCurrentLevelSource(std::function<int()> source);
  // Started when the analytics dependencies are available (the remote settings fetch).
  static void SetRemoteSettingsFetch(std::function<void()> fetch);
  // Retention is reported once per launch, not again when the scene is built anew;
  // this forgets that it was (a fresh launch, for tests).
  static void ResetLaunch();
  // While held back (a rewind playing the level again unseen) no event is sent.
  static void HoldBack(bool held) { _heldBack = held; }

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

  DependencyStatus dependencyStatus() const { return _dependencyStatus; }
  // Null before Awake.
  AttributionClient* attribution() { return _attribution.get(); }
  AnalyticsClient* analytics() { return _analytics.get(); }

  static constexpr const char* kFirstOpenKey = "first_open";

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDependencyCheck(DependencyStatus status);
  void RetentionCheck();
  bool Sending() const { return !_heldBack && _dependencyStatus == DependencyStatus::Available; }
  static inline bool _heldBack = false;
  void SendAnalytics(const std::string& event, const EventParameters& parameters);
  // event names the token setting ("attribution.token.<event>").
  void SendAttribution(const std::string& event, const EventParameters& parameters);
  std::string Token(const std::string& event) const;

  std::unique_ptr<AnalyticsClient> _analytics;
  std::unique_ptr<AttributionClient> _attribution;
  DependencyStatus _dependencyStatus = DependencyStatus::Available;
  bool _app = false;
};

}  // namespace rb
