#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Spins its object about the vertical axis. The world is flat, so the turn shows
// as a coin flip: the width narrows with the cosine of the y angle.
class Rotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  static void Describe(TypeBuilder<Rotate>& t) { t.Field("angle", &Rotate::angle); }

  Vec3 angle{0, 0, 0};  // world Euler angles, degrees

 protected:
  void Start() override;
  void Update() override;

 private:
  Vec3 _scale{1, 1, 1};  // the authored scale the flip narrows
};

}  // namespace rb
