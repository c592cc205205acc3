/*
 * Offers the player a skin in return for a rewarded video and reports the outcome to whoever asked
 * for the offer. A Message stores its callback and opens the screen; from there a decline tap, a
 * refused video and a grant all end in Close, which answers the stored callbacks. Callers get true
 * when the video was refused or not ready, and false after a decline or a grant. On a grant the
 * offer stays open until the received-skin notice calls back.
 */
#include "menus/popup_new_ball.h"

#include <string>
#include <utility>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "menus/popup_notify_receive_ball.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/store/store_transaction.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace rb {

void PopupNewBall::Describe(TypeBuilder<PopupNewBall>& t) {
  t.Field("_canvas", &PopupNewBall::_canvas)
      .Field("_icon2", &PopupNewBall::_icon2)
      .Field("_ads", &PopupNewBall::_ads)
      .Field("_nothank", &PopupNewBall::_nothank)
      .Field("_mainPanel", &PopupNewBall::_mainPanel);
}

void PopupNewBall::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message& m) {
    // A second offer while one is up must not drop the first caller.
    if (m.Cb) _cb.push_back(m.Cb);
    Show();
  });
}

void PopupNewBall::Start() {
  if (Button* ads = _ads.Get()) bag() += ads->onClick().Connect([this] { ClickAds(); });
  if (Button* nothank = _nothank.Get()) bag() += nothank->onClick().Connect([this] { ClickNothank(); });
}

bool PopupNewBall::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupNewBall::Show() {
  GameData::Instance().CurrentScreen = TypeScreen::try_get_new_skin;
  auto& balls = BallDataManager::Instance();
  // TempBallInGame wins over CurrentBallTrial, and OnVideo tests them in the same order, so the
  // skin shown is the one granted as long as neither slot changes in between.
  if (balls.TempBallInGame()) _ball = balls.TempBallInGame();
  else if (balls.CurrentBallTrial()) _ball = balls.CurrentBallTrial();
  if (Image* icon = _icon2.Get(); icon && _ball) icon->SetSprite(_ball->icon);
  _showAds = false;
  if (Button* nothank = _nothank.Get()) nothank->gameObject().SetActive(false);
  if (GameObject* panel = _mainPanel.Get()) TweenAnimation::RestartById(*panel, "");
  _delayNothank = scene().gameTimers().After(kNothankDelay, [this] {
    if (Button* nothank = _nothank.Get()) {
      nothank->gameObject().SetActive(true);
      TweenAnimation::RestartById(nothank->gameObject(), "");
    }
  });
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
}

void PopupNewBall::ClickNothank() { Close(_showAds); }

void PopupNewBall::Close(bool showAds) {
  // Drops the pending timer so that the decline button is not switched on after the screen has
  // closed.
  _delayNothank.Dispose();
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  // The list is emptied before the first call, so a callback that triggers a new offer adds to a
  // fresh list, and a second Close answers nobody twice.
  for (auto& cb : std::exchange(_cb, {})) cb(showAds);
}

void PopupNewBall::ClickAds() {
  auto& ads = AdsManager::Instance();
  // The facade never answers when no video is ready: count that as a refused video
  // so the offer still closes and its caller goes on.
  if (!ads.IsReadyRewardVideo()) {
    OnVideo(false);
    return;
  }
  // The video may finish after this component is gone, so the callback holds a handle and does
  // nothing when it no longer resolves.
  Handle<PopupNewBall> self = HandleTo(this);
  ads.ShowRewardedVideo([self](bool success) {
    if (PopupNewBall* popup = self.Get()) popup->OnVideo(success);
  });
}

void PopupNewBall::OnVideo(bool success) {
  if (!IsShown()) return;  // closed meanwhile; its caller has gone on
  if (!success) {
    _showAds = true;
    ClickNothank();
    return;
  }
  auto& balls = BallDataManager::Instance();
  std::shared_ptr<BallData> skin;
  std::string source;
  if (balls.TempBallInGame()) {
    skin = balls.TempBallInGame();
    source = "offer_popup_gameplay";
    // Emptying the slot keeps the same skin from being offered again from it.
    balls.SetTempBallInGame(nullptr);
  } else if (balls.CurrentBallTrial()) {
    skin = balls.CurrentBallTrial();
    source = "offer_popup_menu";
    balls.SetCurrentBallTrial(nullptr);
  }
  if (!skin) {
    // Nothing to grant: no "received" notice for a skin the player already had.
    Log::Warning("PopupNewBall: no trial or picked-up skin left to grant");
    _showAds = false;
    ClickNothank();
    return;
  }
  {
    // The inner block ends the transaction before tracking and the notice run. The pick comes
    // first because both of them read CurrentBall.
    StoreTransaction grant(GameStorage::Store());
    skin->unlock().SetValue(true);
    balls.Pick(skin);
  }
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->UnlockNewSkin(source, GameData::Instance().Lv().Value(), balls.CurrentBall()->newName);

  Handle<PopupNewBall> self = HandleTo(this);
  auto afterNotice = [self](bool) {
    if (PopupNewBall* popup = self.Get()) {
      popup->_showAds = false;
      popup->ClickNothank();
    }
  };
  auto& broker = MessageBroker::Default();
  // With no subscriber afterNotice would never run, and the offer would stay open with its callers
  // waiting.
  if (broker.SubscriberCount<PopupNotifyReceiveBall::Message>() == 0) {
    Log::Warning("PopupNewBall: no received-skin notice in the scene; closing the offer");
    afterNotice(true);
    return;
  }
  broker.Publish(PopupNotifyReceiveBall::Message(afterNotice));
}

void PopupNewBall::OnDestroy() { _delayNothank.Dispose(); }

}  // namespace rb
