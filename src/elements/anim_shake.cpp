#include "elements/anim_shake.h"

#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

namespace rb {

void AnimShake::Shake() {
  _tween.Kill();
  transform().SetLocalEulerAngles({0, 0, 0});
  _tween = DoShakeRotation(transform(), {0, 0, _zRotate}, 1, _vibrato, 90)
               .SetLoops(_loop, LoopType::Yoyo)
               .SetEase(_ease)
               .SetLink(*this);
}

}  // namespace rb
