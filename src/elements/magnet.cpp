/*
 * Adds one magnet to the stock and starts it on the ball that touched the pickup. An enabled
 * trigger means the pickup is still there to take.
 */
#include "elements/magnet.h"

#include "ball/player.h"
#include "core/message_broker.h"
#include "core/saturating.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "progress/item.h"
#include "sound/sound_manager.h"

namespace rb {

void Magnet::Describe(TypeBuilder<Magnet>& t) { t.Inherit<ItemGamePlay>(); }

void Magnet::Add() {
  Collider2D* trigger = col();
  if (!trigger || !trigger->enabled()) return;  // taken already
  if (SoundManager* sound = SoundManager::Instance()) sound->Star();
  auto item = GameData::Instance().Magnet();
  // The stock goes up before ActiveMagnet is called, so the new magnet is already counted by then.
  // If the item cannot be loaded, the ball's magnet is still started below.
  if (item) item->Amount().SetValue(SaturatingAdd(item->Amount().Value(), 1));
  else Log::Error("Magnet pickup \"" + gameObject().name + "\": the item Item/Magnet cannot be loaded; no magnet given");
  Collider2D* touched = touchingCollider();
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr) {
    player->ActiveMagnet();
    player->Laugh();
  }
  // Runs with or without a player, so the pickup is used up either way.
  DisableTrigger();
  FlyAway(kFlyUp);
}

}  // namespace rb
