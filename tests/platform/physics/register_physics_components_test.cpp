/*
 * Registers the physics components and creates some of them from JSON, checking that type and
 * field names reach the right setters. Problems are gathered in the error list that the load
 * context points to, so one context serves both the valid templates and the faulty one at the end.
 */
#include "platform/physics/register_physics_components.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "physics_scene_fixture.h"
#include "platform/physics/hinge_joint_2d.h"
#include "platform/scene/component_registry.h"

namespace rb {
namespace {

using RegisteredComponentsTest = PhysicsSceneTest;

// Templates name the types and their fields with the public names.
TEST_F(RegisteredComponentsTest, TemplatesReadFieldsByTheirNames) {
  // Has to come before the lookups and Create calls below, which go through the shared registry
  // instance.
  RegisterPhysicsComponents();
  auto& registry = ComponentRegistry::Instance();
  for (const char* name : {"Rigidbody2D", "CircleCollider2D", "BoxCollider2D", "PolygonCollider2D", "EdgeCollider2D",
                           "HingeJoint2D", "SliderJoint2D", "WheelJoint2D"})
    EXPECT_NE(registry.Find(name), nullptr) << name;

  std::vector<JsonError> errors;
  LoadContext ctx;
  ctx.file = "test.json";
  ctx.errors = &errors;
  auto body = registry.Create({{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"gravityScale", 0.5},
                               {"mass", 3}, {"freezeRotation", true}}, ctx);
  auto box = registry.Create({{"type", "BoxCollider2D"}, {"size", {2, 1}}, {"offset", {0, 0.5}},
                              {"isTrigger", true}, {"bounciness", 0.3}}, ctx);
  auto hinge = registry.Create({{"type", "HingeJoint2D"}, {"useMotor", true},
                                {"motor", {{"motorSpeed", 45}, {"maxMotorTorque", 50}}}}, ctx);
  // Stops here on a load error, before the casts below rely on the created types. It also means
  // the list is empty when the faulty template is tried.
  ASSERT_TRUE(errors.empty()) << errors.front().message;
  auto& rb = static_cast<Rigidbody2D&>(*body);
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb.gravityScale(), 0.5f);
  EXPECT_EQ(rb.mass(), 3.0f);
  EXPECT_TRUE(rb.freezeRotation());
  auto& collider = static_cast<BoxCollider2D&>(*box);
  EXPECT_EQ(collider.size(), Vec2(2, 1));
  EXPECT_EQ(collider.offset(), Vec2(0, 0.5f));
  EXPECT_TRUE(collider.isTrigger());
  EXPECT_FLOAT_EQ(collider.bounciness(), 0.3f);
  EXPECT_EQ(static_cast<HingeJoint2D&>(*hinge).motor().motorSpeed, 45.0f);

  // A string where a number belongs must give exactly one error, and its path must name the field.
  registry.Create({{"type", "CircleCollider2D"}, {"radius", "big"}}, ctx);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].path.find("radius"), std::string::npos);
}

}  // namespace
}  // namespace rb
