#pragma once

#include <vector>

#include "core/vec.h"

namespace rb {

class Scene;

// A stress scene for benchmarks and profiling: dynamic circles and boxes dropped
// in a grid onto a wide concave terrain. The layout is plain data so a raw
// Box2D world can be built from the same numbers.
struct FallingBodiesLayout {
  struct Body {
    Vec2 position;
    bool circle = true;
    float size = 0.8f;  // diameter, or box side; world units
  };
  std::vector<Vec2> terrain;  // outline, counter-clockwise, static
  std::vector<Body> bodies;
};

FallingBodiesLayout MakeFallingBodiesLayout(int bodyCount = 200);

// Creates the terrain object and one object per body (Rigidbody2D plus a circle or
// box collider) in the scene, whose PhysicsWorld service must already be set.
void BuildFallingBodiesScene(Scene& scene, const FallingBodiesLayout& layout);

}  // namespace rb
