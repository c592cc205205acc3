#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/tween_handle.h"

namespace rb {

// Turns a glow or rays endlessly, a full turn every `_duration` seconds, starting
// from no rotation each time it is enabled. `_ignoreTimescale` keeps it turning
// while the game is paused.
class RotateEffect : public Component {
 public:
  static void Describe(TypeBuilder<RotateEffect>& t) {
    t.Field("_eff", &RotateEffect::_eff)
        .Field("_duration", &RotateEffect::_duration)
        .Field("_ignoreTimescale", &RotateEffect::_ignoreTimescale);
  }

  TweenHandle tween() const { return _rotate; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> _eff;  // what turns; this object when left empty
  float _duration = 6;
  bool _ignoreTimescale = false;
  TweenHandle _rotate;
};

}  // namespace rb
