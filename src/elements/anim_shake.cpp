#include "elements/anim_shake.h"

#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "progress/assist_settings.h"

namespace rb {

void AnimShake::Shake() {
  _tween.Kill();
  transform().SetLocalEulerAngles({0, 0, 0});
  // Players who asked for less shake get a gentle rock.
  float angle = AssistSettings::ReducedMotion().Value() ? _zRotate * kCalmShare : _zRotate;
  _tween = DoShakeRotation(transform(), {0, 0, angle}, 1, _vibrato, 90)
               .SetLoops(_loop, LoopType::Yoyo)
               .SetEase(_ease)
               .SetLink(*this);
}

}  // namespace rb
