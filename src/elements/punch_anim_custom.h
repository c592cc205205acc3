#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"

namespace rb {

// A punch of the scale set up in the template; played only when asked (Play).
class PunchAnimCustom : public Component {
 public:
  static void Describe(TypeBuilder<PunchAnimCustom>& t) {
    t.Field("_tartget", &PunchAnimCustom::_tartget)
        .Field("_duration", &PunchAnimCustom::_duration)
        .Field("_vibrato", &PunchAnimCustom::_vibrato)
        .Field("_elasticity", &PunchAnimCustom::_elasticity)
        .Field("_loop", &PunchAnimCustom::_loop)
        .Field("_loopType", &PunchAnimCustom::_loopType)
        .Field("_easeType", &PunchAnimCustom::_easeType)
        .Field("_autoStart", &PunchAnimCustom::_autoStart);
  }

  // (Re)starts the punch from no rotation.
  void Play();
  TweenHandle tween() const { return _tween; }

 protected:
  void OnDestroy() override { _tween.Kill(); }

 private:
  Vec3 _tartget{0.2f, 0.2f, 0};
  float _duration = 0.5f;
  int _vibrato = 10;
  float _elasticity = 1;
  int _loop = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _easeType = Ease::Linear;
  bool _autoStart = false;  // authored, not read: the templates decide when to play
  TweenHandle _tween;
};

}  // namespace rb
