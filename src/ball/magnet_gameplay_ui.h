#pragma once

#include "core/subscription.h"
#include "flow/level_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/tween_handle.h"

namespace rb {

class TweenAnimation;

// The magnet display of the gameplay screen: shown while the ball's magnet runs.
// Its own object is the widget; it hides itself when created and shows on
// Message(true); 299 s later (a second before the magnet ends) it starts the
// icon's fade and hides.
class MagnetGameplayUI : public Component {
 public:
  static constexpr double kShownSeconds = 299;
  static constexpr double kFadeSeconds = 1;

  // A magnet started (Use true) or was stopped (false). Published by the ball.
  using Message = MagnetGameplayUIMessage;

  static void Describe(TypeBuilder<MagnetGameplayUI>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  void Stop();
  void PauseAnimations();

  Ref<GameObject> _icon;  // an Image with a TweenAnimation
  Ref<TweenAnimation> _iconEff;
  Subscription _observer;
  TweenHandle _fade;
};

}  // namespace rb
