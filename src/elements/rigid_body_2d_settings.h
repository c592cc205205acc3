#pragma once

#include "platform/scene/type_builder.h"

namespace rb {

// The physics every link of a chain gets. A link pulled farther than
// breakDistance (world units) from where it is joined breaks off.
struct RigidBody2DSettings {
  float mass = 1;  // kilograms
  float linearDrag = 0;
  float angularDrag = 0.05f;
  float grav = 1;  // gravity scale
  float breakDistance = 3;
  float breakDistanceSqrt = 9;  // breakDistance squared; a chain derives it from breakDistance

  static void Describe(TypeBuilder<RigidBody2DSettings>& t) {
    t.Field("mass", &RigidBody2DSettings::mass)
        .Field("linearDrag", &RigidBody2DSettings::linearDrag)
        .Field("angularDrag", &RigidBody2DSettings::angularDrag)
        .Field("grav", &RigidBody2DSettings::grav)
        .Field("breakDistance", &RigidBody2DSettings::breakDistance);
  }
};

}  // namespace rb
