#include "elements/anim_red_button.h"

#include "platform/base/log.h"
#include "platform/tween/value_tweens.h"

namespace rb {

void AnimRedButton::Press(bool press) {
  _tween.Kill();
  SpriteRenderer* renderer = _renderer.Get();
  if (!renderer) renderer = GetComponent<SpriteRenderer>();
  if (!renderer) {
    Log::Error("AnimRedButton \"" + gameObject().name + "\" needs a _renderer to animate");
    return;
  }
  // The tween dies with this component, so it reaches the renderer through it: a
  // capture of `this` alone needs no heap for the callbacks.
  _animated = HandleTo(renderer);
  _tween = DoSize(
      *this, [this] { return _animated ? _animated->size() : Vec2{}; },
      [this](Vec2 size) {
        if (SpriteRenderer* s = _animated.Get()) s->SetSize(size);
      },
      press ? kPressed : kReleased, _duration);
}

}  // namespace rb
