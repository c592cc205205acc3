/*
 * Builds a repeatable pile-up of bodies in two stages: one function computes plain numbers for a
 * terrain outline and a grid of bodies, the other turns them into scene objects. The same body
 * count gives the same layout, as nothing here is random. Each body gets its position before its
 * physics components are added.
 */
#include "platform/physics/falling_bodies_scene.h"

#include <cmath>
#include <string>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"

namespace rb {

FallingBodiesLayout MakeFallingBodiesLayout(int bodyCount) {
  FallingBodiesLayout layout;
  // A valley 40 units wide with bumps, walls at both ends so nothing leaves.
  const float halfWidth = 20.0f;
  layout.terrain.push_back({-halfWidth, -4});
  layout.terrain.push_back({halfWidth, -4});
  layout.terrain.push_back({halfWidth, 12});
  layout.terrain.push_back({halfWidth - 1, 12});
  for (int i = 0; i <= 38; ++i) {
    float x = halfWidth - 1 - static_cast<float>(i);
    // A shallow parabola, 0.02 * x * x, plus a sine ripple: about 7 units high at x = 19 and 0 at
    // x = 0, so bodies roll towards the middle.
    float y = 0.08f * x * x * 0.25f + 0.6f * std::sin(x * 1.3f);
    layout.terrain.push_back({x, y});
  }
  layout.terrain.push_back({-halfWidth + 1, 12});
  layout.terrain.push_back({-halfWidth, 12});

  const int columns = 20;
  for (int i = 0; i < bodyCount; ++i) {
    int column = i % columns, row = i / columns;
    FallingBodiesLayout::Body body;
    // Twenty columns run from x = -11.4 to 11.4, inside the walls. The 1.2 spacing leaves 0.4
    // between bodies of size 0.8, so none overlap at the start. Body 21 is column 1, row 1: a
    // circle at (-10.2, 11.2).
    body.position = {-11.4f + 1.2f * static_cast<float>(column), 10.0f + 1.2f * static_cast<float>(row)};
    body.circle = (column + row) % 2 == 0;
    body.size = 0.8f;
    layout.bodies.push_back(body);
  }
  return layout;
}

void BuildFallingBodiesScene(Scene& scene, const FallingBodiesLayout& layout) {
  GameObject& terrain = scene.CreateObject("Terrain");
  terrain.AddComponent<PolygonCollider2D>().SetPoints(layout.terrain);
  for (std::size_t i = 0; i < layout.bodies.size(); ++i) {
    const auto& b = layout.bodies[i];
    GameObject& o = scene.CreateObject("Body" + std::to_string(i));
    o.transform().SetPosition(Vec3(b.position));
    o.AddComponent<Rigidbody2D>();
    if (b.circle) o.AddComponent<CircleCollider2D>().SetRadius(b.size * 0.5f);
    else o.AddComponent<BoxCollider2D>().SetSize({b.size, b.size});
  }
}

}  // namespace rb
