/*
 * Turns a touch into one magnet item and asks the ball to start a magnet right away. The touch
 * stores the ball's collider, then Add runs directly or from the answer to a rewarded video. With
 * no video ready, only a notice appears and the pickup stays for another touch.
 */
#include "ball/magnet.h"

#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "progress/item.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

namespace rb {

void Magnet::Describe(TypeBuilder<Magnet>& t) { t.Inherit<ItemGamePlay>(); }

void Magnet::OnPlayerEnter(Collider2D& other) {
  _colTrigger = HandleTo(&other);
  if (!_hasAds) {
    Add();
    return;
  }
  auto& ads = AdsManager::Instance();
  if (!ads.IsReadyRewardVideo()) {
    ShowFloating(_notifyTxtAds, 0.4f, 3);
    return;
  }
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", "item_magnet_in_gameplay");
  // The ads facade holds the game clock at 0 from the video's opening, so a video
  // that never opens cannot leave the level frozen.
  Handle<Magnet> self = HandleTo(this);
  ads.ShowRewardedVideo([self](bool rewarded) {
    // The pickup may be destroyed while the video plays; the handle then gives null and the answer
    // is dropped.
    Magnet* magnet = self.Get();
    if (!magnet) return;
    // The clock restarts whether or not the reward was earned.
    magnet->scene().time().timeScale = 1;
    if (!rewarded) return;
    MessageBroker::Default().Publish(CompleteAdsMessage{});
    magnet->Add();
  });
}

void Magnet::Add() {
  Collider2D* trigger = col();
  if (!trigger || !trigger->enabled()) return;  // taken already
  if (SoundManager* sound = SoundManager::Instance()) sound->Star();
  auto item = GameData::Instance().Magnet();
  // The stock must rise before ActiveMagnet, which draws on it: from 0 it becomes 1 and the magnet
  // can start, while the other order would find it empty.
  if (item) item->Amount().SetValue(item->Amount().Value() + 1);
  else Log::Error("Magnet pickup \"" + gameObject().name + "\": the item Item/Magnet cannot be loaded; no magnet given");
  Collider2D* touched = _colTrigger.Get();
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr) {
    player->ActiveMagnet();
    player->Laugh();
  }
  DisableTrigger();
  FlyAway(kFlyUp);
}

}  // namespace rb
