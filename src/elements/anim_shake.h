#pragma once

#include "progress/assist_settings.h"

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace rb {

// Rocks its object about z: a one-second shake of up to `_zRotate` degrees,
// played `_loop` times back and forth (-1: for ever); a quarter of that angle when
// the player chose less shake.
class AnimShake : public Component {
 public:
  static constexpr float kCalmShare = AssistSettings::kCalmShakeShare;
  static void Describe(TypeBuilder<AnimShake>& t) {
    t.Field("_ease", &AnimShake::_ease)
        .Field("_zRotate", &AnimShake::_zRotate)
        .Field("_vibrato", &AnimShake::_vibrato)
        .Field("_loop", &AnimShake::_loop);
  }

  // (Re)starts the shake from no rotation.
  void Shake();
  TweenHandle tween() const { return _tween; }

 protected:
  void Start() override { Shake(); }
  void OnDestroy() override { _tween.Kill(); }

 private:
  Ease _ease = Ease::InBounce;
  float _zRotate = 5;
  int _vibrato = 2;
  int _loop = -1;
  TweenHandle _tween;
};

}  // namespace rb
