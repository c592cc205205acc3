#pragma once

#include "platform/physics/joint_2d.h"
#include "platform/physics/joint_settings_2d.h"

namespace rb {

// Lets this body slide along a line relative to the connected body (or the world),
// without turning. `angle` is the line's direction in degrees in this body's frame
// at creation; translation is along it in world units, zero at creation.
class SliderJoint2D : public Joint2D {
 public:
  static void Describe(TypeBuilder<SliderJoint2D>& t);

  float angle() const { return _angle; }
  void SetAngle(float degrees);
  bool useMotor() const { return _useMotor; }
  void SetUseMotor(bool useMotor);
  // motorSpeed in units per second; maxMotorTorque is the force in newtons.
  const JointMotor2D& motor() const { return _motor; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return _useLimits; }
  void SetUseLimits(bool useLimits);
  const JointTranslationLimits2D& limits() const { return _limits; }
  void SetLimits(JointTranslationLimits2D limits);

  float jointTranslation() const;  // world units
  float jointSpeed() const;        // units per second

 protected:
  b2Joint* CreateNative(b2World& world, b2Body* self, b2Body* connected, Vec2 anchorWorld,
                        Vec2 connectedAnchorWorld) override;

 private:
  void Apply();

  float _angle = 0;
  bool _useMotor = false;
  JointMotor2D _motor;
  bool _useLimits = false;
  JointTranslationLimits2D _limits;
};

}  // namespace rb
