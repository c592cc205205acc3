/*
 * Runs the timed offer to revive: a message opens the canvas, and Show starts a one-second ticker
 * with a matching fill tween. The offer ends by video, life item, close button, timeout or leaving
 * the level, and each of these hides the canvas and stops the countdown. A revive publishes
 * ReviveMessage, while timeout and close publish the lose screen's message. IsShown, read from the
 * canvas, keeps late or repeated answers from ending the offer twice.
 */
#include "screens/popup_continue.h"

#include <string>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/item.h"
#include "screens/popup_lose.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace rb {

void PopupContinue::Describe(TypeBuilder<PopupContinue>& t) {
  t.Field("_canvas", &PopupContinue::_canvas)
      .Field("_adsBtn2", &PopupContinue::_adsBtn2)
      .Field("_adsBtn", &PopupContinue::_adsBtn)
      .Field("_continueBtn", &PopupContinue::_continueBtn)
      .Field("_closeBtn", &PopupContinue::_closeBtn)
      .Field("_countTxt", &PopupContinue::_countTxt)
      .Field("_effRoll", &PopupContinue::_effRoll)
      .Field("_reviveTxt", &PopupContinue::_reviveTxt)
      .Field("_mainPanel", &PopupContinue::_mainPanel)
      .Field("_easeEff", &PopupContinue::_easeEff)
      .Field("time", &PopupContinue::time);
}

void PopupContinue::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
    Show();
  });
  // Leaving the level (pause's menu or replay) ends its countdown: no lose screen afterwards.
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) { Leave(); });
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) { Leave(); });
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { Leave(); });
  bag() += broker.Receive<MenuLevelPopupMessage>([this](const MenuLevelPopupMessage&) { Leave(); });
  bag() += broker.Receive<MenuWorldPopupMessage>([this](const MenuWorldPopupMessage&) { Leave(); });
}

// Runs for these messages whether or not the offer is open, so it must stay harmless on a closed
// screen and publish nothing.
void PopupContinue::Leave() {
  Hide();
  StopCountdown();
}

void PopupContinue::Start() {
  // Both video buttons do the same: the large one is only the first seconds' look.
  if (Button* b = _adsBtn2.Get()) bag() += b->onClick().Connect([this] { OnVideo(); });
  if (Button* b = _adsBtn.Get()) bag() += b->onClick().Connect([this] { OnVideo(); });
  if (Button* b = _continueBtn.Get()) bag() += b->onClick().Connect([this] { OnContinue(); });
  if (Button* b = _closeBtn.Get()) bag() += b->onClick().Connect([this] { OnClose(); });
}

// The ticker and hold callbacks capture this and are kept outside bag(), so they are ended here
// before the object goes.
void PopupContinue::OnDestroy() {
  StopCountdown();
  _hold.Dispose();
}

void PopupContinue::Show() {
  GameData::Instance().CurrentScreen = TypeScreen::revive;
  if (GameObject* panel = _mainPanel.Get())
    for (TweenAnimation* anim : panel->GetComponents<TweenAnimation>()) anim->DoRestart();
  HoldButtons();
  // Overwrites whatever the described field held, so each opening counts from kCountdown.
  time = kCountdown;
  if (Text* count = _countTxt.Get()) count->SetText(std::to_string(time));
  if (Text* revive = _reviveTxt.Get()) {
    // When the life item cannot be loaded the stock reads "0".
    auto item = GameData::Instance().Life();
    revive->SetText(item ? std::to_string(item->Amount().Value()) : "0");
  }
  // Show can run again while a countdown is still going; without dropping the old ticker, two of
  // them would both lower time.
  _countObserver.Dispose();
  _countObserver = scene().gameTimers().Every(1.0, [this] { Tick(); });
  _tween.Kill();
  if (Image* roll = _effRoll.Get()) {
    roll->SetFillAmount(1);
    // The tween looks the image up through a handle at each step, so an image destroyed midway is
    // skipped.
    Handle<Image> target = _effRoll.target;
    // The fill runs from 1 to 0 over kCountdown seconds; with Linear easing it is 0.5 after 5 of
    // the 10.
    _tween = DoValue(*this, 1, 0, kCountdown, [target](float fill) {
               if (Image* image = target.Get()) image->SetFillAmount(fill);
             }).SetEase(_easeEff);
  }
}

void PopupContinue::HoldButtons() {
  SetShown(_adsBtn2, true);
  SetShown(_adsBtn, false);
  SetShown(_closeBtn, false);
  SetShown(_continueBtn, false);
  // Kept in _hold so that Hide can cancel it; otherwise an early close would still be followed by
  // the button swap.
  _hold = scene().gameTimers().After(kButtonHold, [this] {
    SetShown(_closeBtn, true);
    SetShown(_continueBtn, true);
    SetShown(_adsBtn, true);
    SetShown(_adsBtn2, false);
  });
}

void PopupContinue::SetShown(Ref<Button>& button, bool shown) {
  Button* b = button.Get();
  if (!b) return;
  b->gameObject().SetActive(shown);
  // The attention animation plays only while its button shows.
  if (auto* anim = b->GetComponent<TweenAnimation>()) {
    if (shown) anim->DoPlay();
    else anim->DoPause();
  }
}

// Zero is tested before the decrement: ten ticks bring 10 down to 0, and the eleventh closes the
// screen, so "0" stays visible for one tick.
void PopupContinue::Tick() {
  if (time != 0) {
    --time;
    if (Text* count = _countTxt.Get()) count->SetText(std::to_string(time));
    return;
  }
  Hide();
  StopCountdown();
  MessageBroker::Default().Publish(PopupLose::Message{});
}

void PopupContinue::StopCountdown() {
  _countObserver.Dispose();
  _tween.Kill();
}

// Cancels the button hold but not the countdown, so callers pair it with StopCountdown.
void PopupContinue::Hide() {
  _hold.Dispose();
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

bool PopupContinue::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupContinue::OnVideo() {
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", "click_ads_revive_popup_continue");
  // The answer may arrive after this screen is destroyed; the handle then gives null where a
  // captured this would dangle.
  Handle<PopupContinue> self = HandleTo(this);
  AdsManager::Instance().ShowRewardedVideo([self](bool rewarded) {
    PopupContinue* screen = self.Get();
    // A late answer after the screen has closed another way revives nothing.
    if (!screen || !rewarded || !screen->IsShown()) return;
    screen->Hide();
    screen->StopCountdown();
    int lv = GameData::Instance().Lv().Value();
    if (TrackingManager* tracking = TrackingManager::instance) {
      // StopCountdown leaves time untouched, so the seconds left can still be logged after it.
      tracking->LogWith("revive_popup_time_cool_down", "revive_at", std::to_string(screen->time));
      tracking->Revive("watch_ads_popup_continue", lv);
    }
    MessageBroker::Default().Publish(ReviveMessage(true));
  });
}

void PopupContinue::OnContinue() {
  auto item = GameData::Instance().Life();
  if (!item) {
    Log::Error("PopupContinue: the item Item/Life cannot be loaded; no life-item revive");
    return;
  }
  // An empty stock or an already closed screen ends the click before an item is taken.
  if (item->Amount().Value() < 1 || !IsShown()) return;
  // Hiding comes before the item is taken, so a second click fails the IsShown test and one revive
  // costs one item: a stock of 3 becomes 2.
  Hide();
  item->Amount().SetValue(item->Amount().Value() - 1);
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("revive_popup_time_cool_down", "revive_at", std::to_string(time));
  StopCountdown();
  MessageBroker::Default().Publish(ReviveMessage(true));
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->Revive("click_life_popup_continue", GameData::Instance().Lv().Value());
}

void PopupContinue::OnClose() {
  // Without this test a repeated click would publish the lose message again.
  if (!IsShown()) return;
  Hide();
  StopCountdown();
  MessageBroker::Default().Publish(PopupLose::Message{});
}

}  // namespace rb
