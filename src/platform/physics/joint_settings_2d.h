#pragma once

#include "platform/scene/type_builder.h"

namespace rb {

// A joint motor: the speed it drives towards and the most it may push to get there.
struct JointMotor2D {
  float motorSpeed = 0;        // degrees per second (hinge, wheel) or units per second (slider)
  float maxMotorTorque = 10000;  // N·m (hinge, wheel) or N (slider)
  static void Describe(TypeBuilder<JointMotor2D>& t) {
    t.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
  }
};

// Hinge limits, degrees relative to the angle at creation.
struct JointAngleLimits2D {
  float min = 0;
  float max = 359;
  static void Describe(TypeBuilder<JointAngleLimits2D>& t) {
    t.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
  }
};

// Slider limits, world units along the axis from the position at creation.
struct JointTranslationLimits2D {
  float min = 0;
  float max = 0;
  static void Describe(TypeBuilder<JointTranslationLimits2D>& t) {
    t.Field("min", &JointTranslationLimits2D::min).Field("max", &JointTranslationLimits2D::max);
  }
};

// Wheel suspension: a spring along `angle` (degrees, in the body's frame; 90 is its up).
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;  // Hz
  float angle = 90.0f;
  static void Describe(TypeBuilder<JointSuspension2D>& t) {
    t.Field("dampingRatio", &JointSuspension2D::dampingRatio)
        .Field("frequency", &JointSuspension2D::frequency)
        .Field("angle", &JointSuspension2D::angle);
  }
};

}  // namespace rb
