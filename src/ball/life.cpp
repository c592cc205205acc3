/*
 * Turns a touch into one more life item, at once or after a rewarded video. The touch stores the
 * ball's collider, and Add later uses it to find the Player that laughs. Add checks the trigger
 * first and then disables it, so repeated touches or a late video answer cannot pay twice.
 */
#include "ball/life.h"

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

void Life::Describe(TypeBuilder<Life>& t) {
  t.Inherit<ItemGamePlay>()
      .Field("_notifyTxt", &Life::_notifyTxt)
      .Field("_icon", &Life::_icon)
      .Field("_bubble", &Life::_bubble);
}

void Life::OnPlayerEnter(Collider2D& other) {
  // Stored before any branch, because Add takes no argument and may run long after this call has
  // returned.
  _colPlayer = HandleTo(&other);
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
    tracking->LogWith("ads_reward", "ads_reward_param", "item_life_in_gameplay");
  // The ads facade holds the game clock at 0 from the video's opening, so a video
  // that never opens cannot leave the level frozen.
  Handle<Life> self = HandleTo(this);
  ads.ShowRewardedVideo([self](bool rewarded) {
    // The pickup may be gone when the answer comes, so it is looked up again through the handle.
    Life* life = self.Get();
    if (!life) return;
    // Set before the reward check, so the level also resumes after a video that earned nothing.
    life->scene().time().timeScale = 1;
    if (!rewarded) return;
    MessageBroker::Default().Publish(CompleteAdsMessage{});
    life->Add();
  });
}

void Life::Add() {
  Collider2D* trigger = col();
  if (!trigger || !trigger->enabled()) return;  // taken already
  if (SoundManager* sound = SoundManager::Instance()) sound->Star();
  DisableTrigger();
  // Subscribers to the amount, such as LifeGameplayUi, update from this write. If the item is
  // missing, the pickup is still used up.
  if (auto item = GameData::Instance().Life()) item->Amount().SetValue(item->Amount().Value() + 1);
  else Log::Error("Life pickup \"" + gameObject().name + "\": the item Item/Life cannot be loaded; no life given");
  Collider2D* touched = _colPlayer.Get();
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr) player->Laugh();
  FlyAway(kFlyUp);
  ShowFloating(_notifyTxt, 0.4f, kNoticeSeconds);
}

}  // namespace rb
