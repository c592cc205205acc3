#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A background layer that moves sideways by `_parallaxEffectMultiplier.x` times
// the main camera's moves (y is not followed). On a layer that rides with the
// camera, a small negative factor makes it drift back like a far-off layer.
class ParallaxBackground : public Component {
 public:
  static void Describe(TypeBuilder<ParallaxBackground>& t) {
    t.Field("_parallaxEffectMultiplier", &ParallaxBackground::_parallaxEffectMultiplier);
  }

  Vec2 multiplier() const { return _parallaxEffectMultiplier; }

 protected:
  void Start() override { FindCamera(); }
  void FixedUpdate() override;

 private:
  void FindCamera();

  Vec2 _parallaxEffectMultiplier{0.5f, 0.5f};
  Handle<GameObject> _camTransform;
  Vec3 _lastCamPostion{0, 0, 0};
};

}  // namespace rb
