#pragma once

#include "elements/i_object_remoted.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/tween_handle.h"

namespace rb {

// The plate's picture: a sliced or tiled sprite that sinks to 0.6 x 0.2 when pressed
// and rises back to 0.6 x 0.5, over `_duration` seconds.
class AnimRedButton : public Component, public IAnimRemote {
 public:
  static constexpr Vec2 kPressed{0.6f, 0.2f};
  static constexpr Vec2 kReleased{0.6f, 0.5f};

  static void Describe(TypeBuilder<AnimRedButton>& t) {
    t.Field("_renderer", &AnimRedButton::_renderer).Field("_duration", &AnimRedButton::_duration);
  }

  void Press(bool press) override;
  void PressDown() { Press(true); }
  void Pressup() { Press(false); }

 protected:
  void OnDestroy() override { _tween.Kill(); }

 private:
  Ref<SpriteRenderer> _renderer;
  float _duration = 1;
  TweenHandle _tween;
  Handle<SpriteRenderer> _animated;  // the renderer the running tween sizes
};

}  // namespace rb
