#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Keeps its object (the camera) over a target, easing towards it after the
// physics of the frame so the view never jitters behind the body.
class FollowCamera : public Component {
 public:
  Ref<GameObject> _target;
  Vec2 _offset{0, 1.5f};
  float _smoothing = 6.0f;  // 1/s; higher follows tighter

  static void Describe(TypeBuilder<FollowCamera>& t) {
    t.Field("_target", &FollowCamera::_target)
        .Field("_offset", &FollowCamera::_offset)
        .Field("_smoothing", &FollowCamera::_smoothing);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace rb
