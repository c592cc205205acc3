/*
 * Keeps an object spinning while this component is enabled, with a fresh tween from zero at each
 * enable.
 */
#include "elements/rotate_effect.h"

#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

namespace rb {

void RotateEffect::Awake() {
  // With no `_eff` set, the component spins its own object.
  if (!_eff) _eff.target = gameObject().handle();
}

void RotateEffect::OnEnable() {
  _rotate.Kill();
  GameObject* eff = _eff.Get();
  if (!eff) return;
  eff->transform().SetLocalEulerAngles({0, 0, 0});
  // A full turn ends where it began, so the endless restart shows no jump.
  _rotate = DoLocalRotate(eff->transform(), 360, _duration, RotateMode::FastBeyond360)
                .SetUpdate(_ignoreTimescale)
                .SetLoops(-1, LoopType::Restart)
                .SetEase(Ease::Linear)
                .SetLink(*this);
}

void RotateEffect::OnDisable() { _rotate.Kill(); }

}  // namespace rb
