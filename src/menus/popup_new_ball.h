#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "flow/menu_messages.h"
#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class BallData;
class Button;
class Canvas;
class Image;

// The skin offer after a level played with a trial skin or a skin picked up in the
// level: a rewarded video makes the skin the player's own. The decline button shows
// after 4 seconds. However the offer ends (declined, video refused or unavailable,
// nothing to grant), the message's callback is called exactly once.
class PopupNewBall : public Component {
 public:
  using Message = PopupNewBallMessage;

  static constexpr double kNothankDelay = 4;  // seconds of game time

  static void Describe(TypeBuilder<PopupNewBall>& t);

  void Show();
  bool IsShown() const;
  const std::shared_ptr<BallData>& ball() const { return _ball; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Start() override;

 private:
  void ClickNothank();
  void ClickAds();
  void OnVideo(bool success);
  // Hides the screen and answers every waiting caller once.
  void Close(bool showAds);

  Ref<Canvas> _canvas;
  Ref<Image> _icon2;
  Ref<Button> _ads;
  Ref<Button> _nothank;
  Ref<GameObject> _mainPanel;

  std::vector<std::function<void(bool)>> _cb;
  Subscription _delayNothank;
  std::shared_ptr<BallData> _ball;
  bool _showAds = false;
  bool _waitingVideo = false;
};

}  // namespace rb
