/*
 * Shows one skin in a reusable cell and runs its pick, coin and video actions. Set binds a
 * BallData, draws it and observes its owned and picked flags; a change in either leads to Unlock,
 * which redraws buttons and tint. The click handlers change the BallData and leave the button
 * drawing to that same method. A video ends after the click handler has returned, so its callback
 * works on the skin it captured and touches the cell only if it still shows that skin.
 */
#include "menus/cell_selected_ball.h"

#include <string>

#include "core/message_broker.h"
#include "core/saturating.h"
#include "flow/game_data.h"
#include "menus/menu_world_popup.h"
#include "menus/popup_selected_ball.h"
#include "platform/store/store_transaction.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"
#include "progress/game_storage.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {
void SetShown(Ref<Button>& button, bool shown) {
  if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}
void SetText(Ref<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->SetText(value);
}
std::string SkinName(const BallData& ball) { return EnumName(ball.SkinBall()); }
}  // namespace

void CellSelectedBall::Describe(TypeBuilder<CellSelectedBall>& t) {
  t.Field("_icon", &CellSelectedBall::_icon)
      .Field("_pickBtn", &CellSelectedBall::_pickBtn)
      .Field("_pickedBtn", &CellSelectedBall::_pickedBtn)
      .Field("_adsBtn", &CellSelectedBall::_adsBtn)
      .Field("_ads2Btn", &CellSelectedBall::_ads2Btn)
      .Field("_coinBtn", &CellSelectedBall::_coinBtn)
      .Field("_name", &CellSelectedBall::_name)
      .Field("_coinTxt", &CellSelectedBall::_coinTxt)
      .Field("_adsTxt", &CellSelectedBall::_adsTxt)
      .Field("_ads2Txt", &CellSelectedBall::_ads2Txt)
      .Field("_anim", &CellSelectedBall::_anim);
}

void CellSelectedBall::Awake() {
  if (GameObject* anim = _anim.Get()) anim->SetActive(false);
}

// Handlers are connected once and read _ballData at click time, so Set can swap the skin without
// reconnecting.
void CellSelectedBall::Start() {
  auto connect = [this](Ref<Button>& button, auto action) {
    if (Button* b = button.Get()) bag() += b->onClick().Connect(action);
  };
  connect(_pickBtn, [this] { ClickPick(); });
  connect(_coinBtn, [this] { ClickCoin(); });
  connect(_adsBtn, [this] { ClickAds(); });
  connect(_ads2Btn, [this] { ClickAds(); });
}

// Stops redraws from the bound skin while the cell is off; Set subscribes afresh.
void CellSelectedBall::OnDisable() {
  _unlockObserver.Dispose();
  _isPickObserver.Dispose();
}

void CellSelectedBall::Set(std::shared_ptr<BallData> ballData, PopupSelectedBall* selectedBall) {
  _ballData = std::move(ballData);
  _selectedBall = HandleTo(selectedBall);
  if (!_ballData) return;
  if (Text* name = _name.Get()) name->SetName(_ballData->newName);
  if (Image* icon = _icon.Get()) icon->SetSprite(_ballData->icon);
  SetText(_coinTxt, std::to_string(_ballData->price));
  WriteAdsTexts();
  Unlock(*_ballData);
  // The callbacks hold a plain pointer that _ballData keeps alive; reassigning both observers
  // below moves the cell from the previous skin to this one.
  BallData* ball = _ballData.get();
  _unlockObserver = ball->unlock().Subscribe([this, ball](bool) { Unlock(*ball); });
  _isPickObserver = ball->isPick().Subscribe([this, ball](bool) { Unlock(*ball); });
}

void CellSelectedBall::WriteAdsTexts() {
  std::string count = _ballData->CountWatchAds();
  SetText(_adsTxt, count);
  SetText(_ads2Txt, count);
}

// Changes no flags, only redraws from them. Owned skins show pick or picked; a locked skin with
// price 500 shows _coinBtn and _adsBtn, and one with price 0 shows just _ads2Btn.
void CellSelectedBall::Unlock(BallData& ball) {
  bool owned = ball.unlock().Value();
  bool picked = ball.isPick().Value();
  bool forCoins = ball.price > 0;
  SetShown(_pickBtn, owned && !picked);
  SetShown(_pickedBtn, owned && picked);
  SetShown(_coinBtn, !owned && forCoins);
  SetShown(_adsBtn, !owned && forCoins);
  SetShown(_ads2Btn, !owned && !forCoins);
  // A locked skin still shows its look, only dimmed, so players see what they would buy.
  if (Image* icon = _icon.Get()) icon->SetTint(owned ? Color::White() : Color{0.55f, 0.55f, 0.6f, 0.85f});
}

void CellSelectedBall::ClickPick() {
  if (!_ballData) return;
  StoreTransaction pick(GameStorage::Store());
  if (SoundManager* sound = SoundManager::Instance()) sound->PickPlayer();
  if (PopupSelectedBall* screen = _selectedBall.Get()) screen->SelectBall(_ballData);
  MessageBroker::Default().Publish(MenuWorldPopup::MessageResetGroupBtn{});
  // Set after SelectBall and the reset message, so a flag cleared during those calls still ends up
  // true.
  _ballData->isPick().SetValue(true);
  // Drawn directly as well, since the observers may have been disposed by OnDisable.
  Unlock(*_ballData);
}

void CellSelectedBall::ClickCoin() {
  if (!_ballData) return;
  SoundManager* sound = SoundManager::Instance();
  // The debit and the unlock are kept together: coins are never spent on a skin not owned.
  StoreTransaction purchase(GameStorage::Store());
  // This call also takes the price, as no other line here debits coins; it must not be used as a
  // mere balance test. On false the unlock flag stays as it was.
  if (!GameData::Instance().EnoughCoin(_ballData->price)) {
    if (sound) sound->UnlockFail();
    return;
  }
  _ballData->unlock().SetValue(true);
  Unlock(*_ballData);
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->UnlockNewSkin("shop_coin", GameData::Instance().Lv().Value(), SkinName(*_ballData));
  if (sound) sound->UnlockNewPlayer();
}

void CellSelectedBall::ClickAds() {
  if (!_ballData) return;
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", "in_shop_ball");
  // The list may recycle this cell for another skin while the video plays: the
  // video counts for the skin it was started for.
  std::shared_ptr<BallData> ball = _ballData;
  Handle<CellSelectedBall> self = HandleTo(this);
  AdsManager::Instance().ShowRewardedVideo([ball, self](bool success) {
    if (!success) return;
    // Read before the count changes, because SetCountWatchAds can unlock the skin. The report and
    // sound below then run just when this video turned it from locked to owned, not when it was
    // bought for coins in the meantime.
    bool wasOwned = ball->unlock().Value();
    ball->SetCountWatchAds(SaturatingAdd(ball->countWatchAds(), 1));
    CellSelectedBall* cell = self.Get();
    if (cell && cell->_ballData == ball) cell->WriteAdsTexts();
    if (wasOwned || !ball->unlock().Value()) return;
    if (TrackingManager* tracking = TrackingManager::instance)
      tracking->UnlockNewSkin("shop_ads", GameData::Instance().Lv().Value(), SkinName(*ball));
    if (SoundManager* sound = SoundManager::Instance()) sound->UnlockNewPlayer();
  });
}

}  // namespace rb
