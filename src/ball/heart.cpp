#include "ball/heart.h"

#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {
constexpr float kFlyUp = 3;
}  // namespace

void Heart::Describe(TypeBuilder<Heart>& t) {
  t.Inherit<ItemGamePlay>().Field("_icon", &Heart::_icon).Field("_bubble", &Heart::_bubble);
}

void Heart::OnPlayerEnter(Collider2D& other) {
  if (!_hasAds) {
    ItemGamePlay::OnPlayerEnter(other);
    return;
  }
  auto& ads = AdsManager::Instance();
  if (!ads.IsReadyRewardVideo()) {
    ItemGamePlay::OnPlayerEnter(other);  // remembers the ball and shows the no-video notice
    return;
  }
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", "item_heart_in_gameplay");
  // The facade stops the game clock when the video opens and restarts it after the
  // answer, so a video that fails to open cannot leave the level frozen.
  _colPlayer = HandleTo(&other);
  Handle<Heart> self = HandleTo(this);
  ads.ShowRewardedVideo([self](bool rewarded) {
    Heart* heart = self.Get();
    if (!heart || !rewarded) return;
    MessageBroker::Default().Publish(CompleteAdsMessage{});
    heart->Add();
  });
}

void Heart::Add() {
  Collider2D* trigger = col();
  if (trigger && !trigger->enabled()) return;  // taken already
  if (auto* s = SoundManager::Instance()) s->Star();
  DisableTrigger();
  Collider2D* touched = _colPlayer.Get() ? _colPlayer.Get() : touchingCollider();
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr) {
    player->AddHealth(1);
    player->Laugh();
  }
  FlyAway(kFlyUp);
}

}  // namespace rb
