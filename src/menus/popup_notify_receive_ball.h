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
class Canvas;
class Image;

// Shows the newly received skin for _durationClose seconds, then closes by itself
// and calls the message's callback with true, once.
class PopupNotifyReceiveBall : public Component {
 public:
  using Message = PopupNotifyReceiveBallMessage;

  static void Describe(TypeBuilder<PopupNotifyReceiveBall>& t);

  void Show();
  void AutoClose();
  bool IsShown() const;
  const std::shared_ptr<BallData>& ball() const { return _ball; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Close();

  Ref<Canvas> _canvas;
  Ref<Image> _icon2;
  Ref<GameObject> _mainPanel;
  Ref<GameObject> _effect;
  float _durationClose = 3;  // seconds

  std::vector<std::function<void(bool)>> _cb;
  Subscription _autoClose;
  std::shared_ptr<BallData> _ball;
};

}  // namespace rb
