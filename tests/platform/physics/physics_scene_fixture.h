#pragma once

#include <gtest/gtest.h>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"

namespace rb {

// A bare scene with a physics world, stepped the way the engine does it.
class PhysicsSceneTest : public ::testing::Test {
 protected:
  PhysicsSceneTest() { scene.SetService(&world); }

  void Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      scene.RunFixedUpdate();
      world.Step(Time::kFixedDeltaTime);
    }
  }

  GameObject& Object(const char* name, Vec2 position, int layer = 0) {
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(Vec3(position));
    return o;
  }
  // A dynamic ball.
  GameObject& Ball(Vec2 position, float radius = 0.5f, int layer = 0) {
    GameObject& o = Object("Ball", position, layer);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>().SetRadius(radius);
    return o;
  }
  // A box with no body: static.
  GameObject& Ground(Vec2 position, Vec2 size, int layer = 0) {
    GameObject& o = Object("Ground", position, layer);
    o.AddComponent<BoxCollider2D>().SetSize(size);
    return o;
  }
  static Vec2 Pos(GameObject& o) { return o.transform().position().xy(); }

  PhysicsWorld world;  // declared first: it outlives the scene's components
  Scene scene;
};

}  // namespace rb
