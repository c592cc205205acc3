#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/shipped_levels.h"
#include "elements/parallax_background.h"
#include "flow/map_manager.h"
#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/world.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// Half the widest view the camera shows (height 12 on a 21:9 screen).
constexpr float kHalfView = 14;

// How far the camera travels over the levels of one world; a world without levels yet
// is judged by the widest world.
float CameraTravel(HeadlessGame& game, const World& world) {
  auto span = [&](const std::vector<int>& levels) {
    float lo = INFINITY, hi = -INFINITY;
    for (int n : levels) {
      GameObject* map = game.engine().resources().Instantiate(game.scene(), "MyMaps/map_" + std::to_string(n));
      if (!map) continue;
      auto* manager = map->GetComponent<MapManager>();
      lo = std::min(lo, manager->AnchorBottomLeft().x);
      hi = std::max(hi, manager->AnchorTopRight().x);
      game.scene().Destroy(*map);
    }
    return hi > lo ? hi - lo : 0.0f;
  };
  std::vector<int> shipped = ShippedLevels(), own;
  for (const auto& map : world.maps)
    if (std::find(shipped.begin(), shipped.end(), map.id) != shipped.end()) own.push_back(map.id);
  float travel = span(own);
  return travel > 0 ? travel : span(shipped);
}

// Each world draws its own backdrop, which builds cleanly, and no parallax layer runs out
// before the camera reaches the far end of the world's widest level.
TEST(WorldBackdrops, EachWorldHasItsOwnThatCoversItsLevels) {
  std::vector<std::string> logged;
  Subscription capture = Log::AddCaptureSink([&logged](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) logged.emplace_back(text);
  });
  HeadlessGame game;
  Resources& resources = game.engine().resources();
  std::set<std::string> paths;
  int worlds = 0;
  for (int chapter = 1; resources.Exists("Data/Chapter/Chapter " + std::to_string(chapter)); ++chapter, ++worlds) {
    auto world = resources.Record<World>("Data/Chapter/Chapter " + std::to_string(chapter));
    ASSERT_TRUE(world);
    const std::string& path = world->BgWorld();
    SCOPED_TRACE(path);
    EXPECT_TRUE(paths.insert(path).second) << "two worlds share a backdrop";
    float travel = CameraTravel(game, *world);

    std::vector<JsonError> errors;
    GameObject* bg = resources.Instantiate(game.scene(), path, std::nullopt, std::nullopt, nullptr, &errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    ASSERT_NE(bg, nullptr);
    game.Step(2);
    auto layers = bg->GetComponentsInChildren<ParallaxBackground>();
    EXPECT_GE(layers.size(), 3u) << "a backdrop wants depth";
    for (ParallaxBackground* layer : layers) {
      auto* renderer = layer->GetComponent<SpriteRenderer>();
      ASSERT_NE(renderer, nullptr) << layer->gameObject().name;
      float left = INFINITY, right = -INFINITY;
      if (renderer->drawMode() == SpriteDrawMode::Tiled) {
        right = renderer->size().x / 2;  // what a scroll always covers
        left = -right;
      } else {
        for (const Vertex& v : renderer->LocalMesh().vertices) {
          left = std::min(left, v.pos.x);
          right = std::max(right, v.pos.x);
        }
      }
      float drift = std::abs(layer->multiplier().x) * travel;
      EXPECT_LE(left, -kHalfView) << layer->gameObject().name;
      EXPECT_GE(right, kHalfView + drift) << layer->gameObject().name << " ends before the level does";
    }
    game.scene().Destroy(*bg);
  }
  EXPECT_EQ(worlds, 3);
  for (const auto& line : logged) ADD_FAILURE() << "logged: " << line;
}

}  // namespace
}  // namespace rb
