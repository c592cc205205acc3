#pragma once

#include "flow/screen_messages.h"
#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace rb {

class Button;
class Canvas;
class Image;
class Text;

// The continue screen, offered when the ball runs out of lives. Publishing its
// Message opens it with a 10-second countdown (game time): a rewarded video or one
// life item revives the ball; running out or closing opens the lose screen.
// For the first 3 seconds only the large video button shows.
class PopupContinue : public Component {
 public:
  using Message = PopupContinueMessage;

  static constexpr int kCountdown = 10;     // seconds
  static constexpr double kButtonHold = 3;  // seconds of game time

  static void Describe(TypeBuilder<PopupContinue>& t);

  // Seconds left on the countdown.
  int secondsLeft() const { return time; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show();
  void HoldButtons();
  void SetShown(Ref<Button>& button, bool shown);
  void Tick();
  void StopCountdown();
  void Hide();
  // The level was left another way: closes without opening the lose screen.
  void Leave();
  bool IsShown() const;

  void OnVideo();
  void OnContinue();
  void OnClose();

  Ref<Canvas> _canvas;
  Ref<Button> _adsBtn2;
  Ref<Button> _adsBtn;
  Ref<Button> _continueBtn;
  Ref<Button> _closeBtn;
  Ref<Text> _countTxt;
  Ref<Image> _effRoll;
  Ref<Text> _reviveTxt;
  Ref<GameObject> _mainPanel;
  Ease _easeEff = Ease::Linear;
  int time = kCountdown;
  Subscription _countObserver;
  TweenHandle _tween;
  Subscription _hold;
};

}  // namespace rb
