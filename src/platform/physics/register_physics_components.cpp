/*
 * Fills the shared ComponentRegistry with the body, collider and joint types of the physics layer,
 * so that each can be looked up by a string name.
 */
#include "platform/physics/register_physics_components.h"

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/hinge_joint_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/slider_joint_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "platform/scene/component_registry.h"

namespace rb {

// Each string is the key its type is registered under, so renaming a class here must leave the
// string alone.
void RegisterPhysicsComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<PolygonCollider2D>("PolygonCollider2D");
  registry.Register<EdgeCollider2D>("EdgeCollider2D");
  registry.Register<HingeJoint2D>("HingeJoint2D");
  registry.Register<SliderJoint2D>("SliderJoint2D");
  registry.Register<WheelJoint2D>("WheelJoint2D");
}

}  // namespace rb
