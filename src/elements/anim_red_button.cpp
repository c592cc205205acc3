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
  Handle<SpriteRenderer> r = HandleTo(renderer);
  _tween = DoSize(
      *this, [r] { return r ? r->size() : Vec2{}; },
      [r](Vec2 size) {
        if (SpriteRenderer* s = r.Get()) s->SetSize(size);
      },
      press ? kPressed : kReleased, _duration);
}

}  // namespace rb
