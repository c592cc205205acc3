/*
 * Gives the player one extra life when the pickup is taken. Add uses the trigger's enabled state
 * as its "not taken yet" mark, raises the stock, then plays the laugh, the fly-away and the
 * notice.
 */
#include "elements/life.h"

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

void Life::Describe(TypeBuilder<Life>& t) {
  t.Inherit<ItemGamePlay>()
      .Field("_notifyTxt", &Life::_notifyTxt)
      .Field("_icon", &Life::_icon)
      .Field("_bubble", &Life::_bubble);
}

void Life::Add() {
  Collider2D* trigger = col();
  if (!trigger || !trigger->enabled()) return;  // taken already
  if (SoundManager* sound = SoundManager::Instance()) sound->Star();
  DisableTrigger();
  // The add saturates, so a stock already at its maximum stays there instead of wrapping round.
  if (auto item = GameData::Instance().Life()) item->Amount().SetValue(SaturatingAdd(item->Amount().Value(), 1));
  else Log::Error("Life pickup \"" + gameObject().name + "\": the item Item/Life cannot be loaded; no life given");
  Collider2D* touched = touchingCollider();
  // The life is given by now, so a missing collider or player costs only the laugh.
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr) player->Laugh();
  FlyAway(kFlyUp);
  ShowFloating(_notifyTxt, 0.4f, kNoticeSeconds);
}

}  // namespace rb
