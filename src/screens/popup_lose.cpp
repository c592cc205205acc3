/*
 * Presents the ways on after a lost level. Show drops the trial and temporary balls, offers the
 * video at once and holds back shop, menu and replay behind a timer. A rewarded video, the menu
 * and the replay hide the screen and publish a message for the rest of the game, whereas the shop
 * leaves the canvas on.
 */
#include "screens/popup_lose.h"

#include <memory>
#include <string>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "services/ads_manager.h"
#include "sound/sound_manager.h"
#include "services/tracking_manager.h"

namespace rb {

namespace {

void PlayLoseJingle() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Lose();
}

void SetShown(Ref<Button>& button, bool shown) {
  if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

// Without a current ball the tracking calls get an empty skin name.
std::string CurrentSkinName() {
  const auto& ball = BallDataManager::Instance().CurrentBall();
  return ball ? EnumName(ball->SkinBall()) : "";
}

}  // namespace

void PopupLose::Describe(TypeBuilder<PopupLose>& t) {
  t.Field("_canvas", &PopupLose::_canvas)
      .Field("_adsBtn", &PopupLose::_adsBtn)
      .Field("_shopBtn", &PopupLose::_shopBtn)
      .Field("_menuBtn", &PopupLose::_menuBtn)
      .Field("_replayBtn", &PopupLose::_replayBtn)
      .Field("_mainPanel", &PopupLose::_mainPanel);
}

void PopupLose::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Show(); });
}

void PopupLose::Start() {
  if (Button* b = _adsBtn.Get()) bag() += b->onClick().Connect([this] { OnVideo(); });
  if (Button* b = _shopBtn.Get()) bag() += b->onClick().Connect([this] { OnShop(); });
  if (Button* b = _menuBtn.Get()) bag() += b->onClick().Connect([this] { OnMenu(); });
  if (Button* b = _replayBtn.Get()) bag() += b->onClick().Connect([this] { OnReplay(); });
  SetWaysOnShown(false);
}

void PopupLose::Show() {
  GameData::Instance().CurrentScreen = TypeScreen::lose;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  auto& balls = BallDataManager::Instance();
  balls.SetCurrentBallTrial(nullptr);
  balls.SetTempBallInGame(nullptr);
  PlayLoseJingle();
  if (GameObject* panel = _mainPanel.Get())
    for (TweenAnimation* anim : panel->GetComponents<TweenAnimation>()) anim->DoRestart();
  // A successful revive hides this button, so each opening has to show it again.
  SetShown(_adsBtn, true);
  SetWaysOnShown(false);
  // Held in _hold so that Hide can cancel it; a revive within the first 3 seconds would otherwise
  // be followed by the three buttons being switched on again.
  _hold = scene().gameTimers().After(kButtonHold, [this] { SetWaysOnShown(true); });
}

void PopupLose::SetWaysOnShown(bool shown) {
  SetShown(_shopBtn, shown);
  SetShown(_menuBtn, shown);
  SetShown(_replayBtn, shown);
}

// Ends the hold before hiding the buttons, so that no pending timer can undo the last step.
void PopupLose::Hide() {
  _hold.Dispose();
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  SetWaysOnShown(false);
}

bool PopupLose::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupLose::OnVideo() {
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", "click_ads_revive_popup_lose");
  // The video's answer can outlive this screen, so the callback goes through a handle and gives up
  // when it yields null.
  Handle<PopupLose> self = HandleTo(this);
  AdsManager::Instance().ShowRewardedVideo([self](bool rewarded) {
    PopupLose* screen = self.Get();
    // A late answer after the player left by menu or replay revives nothing.
    if (!screen || !rewarded || !screen->IsShown()) return;
    SetShown(screen->_adsBtn, false);
    // Hiding before publishing means that listeners find the lose screen already closed, and a
    // repeated answer fails the IsShown test above.
    screen->Hide();
    MessageBroker::Default().Publish(ReviveMessage(true));
    if (TrackingManager* tracking = TrackingManager::instance)
      tracking->Revive("watch_ads_popup_lose", GameData::Instance().Lv().Value());
  });
}

// Does not call Hide, so the hold timer keeps running and the lose screen is still up when the
// shop is done.
void PopupLose::OnShop() { MessageBroker::Default().Publish(PopupSelectedBallMessage{}); }

void PopupLose::OnMenu() {
  // Tracking comes first, so the skin name is read before the trial ball is cleared.
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->BackMenu("list_level", "lose_popup", GameData::Instance().Lv().Value(), CurrentSkinName());
  // Show has already cleared the trial; this covers one set while the lose screen was open.
  BallDataManager::Instance().SetCurrentBallTrial(nullptr);
  Hide();
  MessageBroker::Default().Publish(MenuLevelPopupMessage(true));
}

void PopupLose::OnReplay() {
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->ReplayInPopup("lose_popup", GameData::Instance().Lv().Value(), CurrentSkinName());
  // Also cancels the hold, so nothing of this screen stays active when the replay is announced.
  Hide();
  MessageBroker::Default().Publish(ReplayMessage{});
}

}  // namespace rb
