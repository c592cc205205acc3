/*
 * Ties the process-wide game objects to one engine, and clears game state between engines. Binding
 * needs an engine whose store, resources, strings and scene can already be used, and comes before
 * the main scene loads, as CheckLevelProof does it.
 */
#include "app/game_services.h"

#include "app/skin_footage_source.h"
#include "app/user_level_session.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "platform/base/settings.h"
#include "platform/engine/engine.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "progress/language_choice.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace rb {

void BindGameServices(Engine& engine) {
  GameStorage::BindStore(&engine.store());
  GameStorage::BindResources(&engine.resources());
  BindLanguageChoice(engine.strings(), engine.settings().GetString("language", ""));
  AdsManager::Instance().BindScene(&engine.scene());
  AdsManager::Instance().Initialize();
  // The level is looked up each time the callback runs, so a later level change needs no new
  // binding.
  TrackingManager::SetCurrentLevelSource([] { return GameData::Instance().Lv().Value(); });
  // Lives with the process, like the ads facade that shows its footage.
  static SkinFootageSource footage;
  // The scene receives a plain pointer, which the static object keeps valid for each engine bound
  // in turn.
  engine.scene().SetService<IVideoFootageSource>(&footage);
  BindUserLevelSession(engine.scene());
}

void ResetGameState() {
  GameData::ResetForTests();
  BallDataManager::ResetForTests();
  AdsManager::ResetForTests();
  TrackingManager::ResetLaunch();
  MessageBroker::Default().Clear();
}

}  // namespace rb
