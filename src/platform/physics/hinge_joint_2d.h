#pragma once

#include "platform/physics/joint_2d.h"
#include "platform/physics/joint_settings_2d.h"

namespace rb {

// Lets this body turn about the anchor relative to the connected body (or the
// world). Angles are this body's rotation relative to the connected one, counter-
// clockwise positive, zero at creation; a positive motor speed turns it that way.
class HingeJoint2D : public Joint2D {
 public:
  static void Describe(TypeBuilder<HingeJoint2D>& t);

  bool useMotor() const { return _useMotor; }
  void SetUseMotor(bool useMotor);
  const JointMotor2D& motor() const { return _motor; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return _useLimits; }
  void SetUseLimits(bool useLimits);
  const JointAngleLimits2D& limits() const { return _limits; }
  void SetLimits(JointAngleLimits2D limits);

  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second

 protected:
  b2Joint* CreateNative(b2World& world, b2Body* self, b2Body* connected, Vec2 anchorWorld,
                        Vec2 connectedAnchorWorld) override;

 private:
  void Apply();

  bool _useMotor = false;
  JointMotor2D _motor;
  bool _useLimits = false;
  JointAngleLimits2D _limits;
};

}  // namespace rb
