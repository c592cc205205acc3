/*
 * Announces the current skin on a screen that closes itself. A Message queues its callback and
 * calls Show, which reads the skin from BallDataManager and starts the close timer; Close hides
 * everything and then answers the queue with true. The sender must have picked the new skin before
 * publishing, since the handler takes nothing but the callback from the message.
 */
#include "menus/popup_notify_receive_ball.h"

#include <utility>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"

namespace rb {

void PopupNotifyReceiveBall::Describe(TypeBuilder<PopupNotifyReceiveBall>& t) {
  t.Field("_canvas", &PopupNotifyReceiveBall::_canvas)
      .Field("_icon2", &PopupNotifyReceiveBall::_icon2)
      .Field("_mainPanel", &PopupNotifyReceiveBall::_mainPanel)
      .Field("_effect", &PopupNotifyReceiveBall::_effect)
      .Field("_durationClose", &PopupNotifyReceiveBall::_durationClose);
}

void PopupNotifyReceiveBall::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  if (GameObject* effect = _effect.Get()) effect->SetActive(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message& m) {
    // A second notice while one is up keeps the first caller waiting for the close.
    if (m.Cb) _cb.push_back(m.Cb);
    Show();
  });
}

bool PopupNotifyReceiveBall::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupNotifyReceiveBall::Show() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  if (GameObject* effect = _effect.Get()) effect->SetActive(true);
  _ball = BallDataManager::Instance().CurrentBall();
  if (Image* icon = _icon2.Get(); icon && _ball) icon->SetSprite(_ball->icon);
  if (GameObject* panel = _mainPanel.Get()) TweenAnimation::RestartById(*panel, "");
  AutoClose();
}

void PopupNotifyReceiveBall::AutoClose() {
  // Real time: the notice has no button, so a stopped game clock must not keep it up.
  _autoClose = scene().realTimers().After(_durationClose, [this] { Close(); });
}

void PopupNotifyReceiveBall::Close() {
  _autoClose.Dispose();
  GameData::Instance().RecieveStraightSkin = false;
  if (GameObject* effect = _effect.Get()) effect->SetActive(false);
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  // Runs last, so a callback finds the notice hidden, and one that publishes a new notice is
  // neither hidden again by this call nor mixed into the list being walked.
  for (auto& cb : std::exchange(_cb, {})) cb(true);
}

// The timer's lambda holds a bare this, so a timer that outlived the component would call Close on
// a destroyed object.
void PopupNotifyReceiveBall::OnDestroy() { _autoClose.Dispose(); }

}  // namespace rb
