/*
 * Offers a locked skin as a level pickup. Start chooses it and turns the object off when there is
 * none. A touch leads to Add at once, or through a rewarded video when _hasAds is set, and Add
 * then puts the skin on the player and records it as the temporary ball. _colPlayer carries the
 * touching collider across the wait for the video.
 */
#include "menus/item_skin.h"

#include <string>
#include <vector>

#include "ball/player.h"
#include "core/message_broker.h"
#include "core/random.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/render/sprite_renderer.h"
#include "progress/ball_data_manager.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {
constexpr float kFlyUp = 3;
constexpr float kNoticeHeight = 0.4f;
constexpr double kNoticeSeconds = 3;
}  // namespace

void ItemSkin::Describe(TypeBuilder<ItemSkin>& t) {
  t.Inherit<ItemGamePlay>()
      .Field("_icon", &ItemSkin::_icon)
      .Field("_oneSkin", &ItemSkin::_oneSkin)
      .Field("_selectSkin", &ItemSkin::_selectSkin)
      .Field("_receiveStraight", &ItemSkin::_receiveStraight);
}

std::shared_ptr<BallData> ItemSkin::ChooseSkin() const {
  std::vector<std::shared_ptr<BallData>> locked;
  for (const auto& ball : BallDataManager::Instance().BallDatas()) {
    if (ball->unlock().Value()) continue;
    // In _oneSkin mode no other skin will do: if _selectSkin is owned, the result is null.
    if (_oneSkin && ball->SkinBall() == _selectSkin) return ball;
    locked.push_back(ball);
  }
  if (_oneSkin || locked.empty()) return nullptr;
  // Needs a Range that leaves out its upper end: with 3 locked skins the index must be 0, 1 or 2.
  return locked[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(locked.size())))];
}

void ItemSkin::Start() {
  ItemGamePlay::Start();
  _itemSkin = ChooseSkin();
  if (!_itemSkin) {
    gameObject().SetActive(false);
    return;
  }
  if (SpriteRenderer* icon = _icon.Get()) icon->SetSprite(_itemSkin->icon.path);
}

void ItemSkin::OnPlayerEnter(Collider2D& other) {
  if (!_itemSkin) return;
  _colPlayer = HandleTo(&other);
  if (!_hasAds) {
    Add();
    return;
  }
  auto& ads = AdsManager::Instance();
  if (!ads.IsReadyRewardVideo()) {
    ShowFloating(_notifyTxtAds, kNoticeHeight, kNoticeSeconds);
    return;
  }
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", "item_new_skin_in_gameplay");
  // The facade stops the game clock when the video opens and restarts it after the
  // answer, so a video that fails to open cannot leave the level frozen.
  Handle<ItemSkin> self = HandleTo(this);
  ads.ShowRewardedVideo([self](bool success) {
    // The pickup can be destroyed while the video plays, and a failed video leaves it to be
    // touched again.
    ItemSkin* pickup = self.Get();
    if (!pickup || !success) return;
    MessageBroker::Default().Publish(CompleteAdsMessage{});
    pickup->Add();
  });
}

void ItemSkin::Add() {
  Collider2D* trigger = col();
  if (!trigger || !trigger->enabled() || !_itemSkin) return;  // taken already
  if (SoundManager* sound = SoundManager::Instance()) sound->Star();
  // Add can be reached more than once, for instance by two video answers; disabling the trigger
  // makes the check above stop the later ones.
  DisableTrigger();
  BallDataManager::Instance().SetTempBallInGame(_itemSkin);
  // Null if the toucher is gone; the temporary ball is recorded even so, but no player changes its
  // look here.
  Collider2D* touched = _colPlayer.Get();
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr)
    player->ChangeSkin(_itemSkin);
  FlyAway(kFlyUp);
  GameData::Instance().RecieveStraightSkin = _receiveStraight;
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->PlayTryingNewSkin("in_gameplay", GameData::Instance().Lv().Value(), EnumName(_itemSkin->SkinBall()));
}

}  // namespace rb
