#pragma once

#include "platform/physics/joint_2d.h"
#include "platform/physics/joint_settings_2d.h"

namespace rb {

// A wheel: put it on the chassis with connectedBody = the wheel. The wheel turns
// freely and rides a spring along the suspension angle (this body's frame); a
// positive motor speed (degrees per second) turns the wheel counter-clockwise.
class WheelJoint2D : public Joint2D {
 public:
  static void Describe(TypeBuilder<WheelJoint2D>& t);

  const JointSuspension2D& suspension() const { return _suspension; }
  void SetSuspension(JointSuspension2D suspension);
  bool useMotor() const { return _useMotor; }
  void SetUseMotor(bool useMotor);
  const JointMotor2D& motor() const { return _motor; }
  void SetMotor(JointMotor2D motor);

  float jointTranslation() const;  // along the suspension, world units
  float jointSpeed() const;        // wheel turn, degrees per second

 protected:
  b2Joint* CreateNative(b2World& world, b2Body* self, b2Body* connected, Vec2 anchorWorld,
                        Vec2 connectedAnchorWorld) override;

 private:
  void Apply();

  JointSuspension2D _suspension;
  bool _useMotor = false;
  JointMotor2D _motor;
};

}  // namespace rb
