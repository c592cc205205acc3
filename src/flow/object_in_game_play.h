#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Puts its object back where it started when the ball revives: world position,
// rotation and a still body (spin is kept). An IObjectRevive on the same object
// takes over instead.
class ObjectInGamePlay : public Component {
 public:
  static void Describe(TypeBuilder<ObjectInGamePlay>&) {}

 protected:
  void Start() override;

 private:
  void OnRevive();

  Vec3 _pos;     // world position at start
  Vec3 _rotate;  // world Euler angles at start, degrees
};

}  // namespace rb
