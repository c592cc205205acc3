/*
 * Plays the configured scale punch on request, with one tween handle shared by all calls.
 */
#include "elements/punch_anim_custom.h"

#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

namespace rb {

void PunchAnimCustom::Play() {
  // Without this, a replay would leave two tweens driving one scale.
  _tween.Kill();
  transform().SetLocalEulerAngles({0, 0, 0});
  _tween = DoPunchScale(transform(), _tartget, _duration, _vibrato, _elasticity)
               .SetLoops(_loop, _loopType)
               .SetEase(_easeType)
               .SetLink(*this);
}

}  // namespace rb
