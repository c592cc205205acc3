#pragma once

#include "flow/screen_messages.h"
#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;

// The lose screen, after the continue screen. Publishing its Message opens it: one
// more revive by video, and after a 3-second hold (game time) the ball shop, the
// level menu and a replay. A skin tried or picked up in the lost level is dropped.
class PopupLose : public Component {
 public:
  using Message = PopupLoseMessage;

  static constexpr double kButtonHold = 3;  // seconds of game time

  static void Describe(TypeBuilder<PopupLose>& t);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Show();
  void SetWaysOnShown(bool shown);
  void Hide();
  bool IsShown() const;

  void OnVideo();
  void OnShop();
  void OnMenu();
  void OnReplay();

  Ref<Canvas> _canvas;
  Ref<Button> _adsBtn;
  Ref<Button> _shopBtn;
  Ref<Button> _menuBtn;
  Ref<Button> _replayBtn;
  Ref<GameObject> _mainPanel;
  Subscription _hold;
};

}  // namespace rb
