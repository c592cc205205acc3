/*
 * Loads each shipped map on its own, without the main scene, and checks what the flow code and
 * camera need from it. The list of maps comes from ShippedLevels(), which also names the
 * parameterized cases, while a separate test pins the first fifteen numbers. Errors reach a test
 * by two ways, the loader's error list and the log, and both are turned into failures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "content/shipped_levels.h"
#include "elements/star.h"
#include "elements/win_door.h"
#include "elements/win_point.h"
#include "flow/check_point.h"
#include "flow/map_manager.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The edges count as inside and z is ignored: with anchors (0,0) and (22,12), the point (22,5)
// passes and (22.1,5) does not.
bool Inside(Vec2 bottomLeft, Vec2 topRight, Vec3 p) {
  return p.x >= bottomLeft.x && p.x <= topRight.x && p.y >= bottomLeft.y && p.y <= topRight.y;
}

// The range is fixed here because the suite below is built from the same list: a map that vanished
// would merely lose its case there and fail nothing.
TEST(ShippedLevels, WorldOneShipsFifteenLevels) {
  std::vector<int> levels = ShippedLevels();
  for (int n = 1; n <= 15; ++n)
    EXPECT_NE(std::find(levels.begin(), levels.end(), n), levels.end()) << "MyMaps/map_" << n << " is missing";
}

class LevelContent : public ::testing::TestWithParam<int> {};

// Every shipped map loads cleanly and keeps the map contract: one start, the
// start and the goal inside the camera's anchors, three stars.
TEST_P(LevelContent, LoadsWithOneStartThreeStarsAndAnchorsAroundStartAndGoal) {
  const std::string path = "MyMaps/map_" + std::to_string(GetParam());
  std::vector<std::string> logged;
  // The sink is in place before the game is built, so errors from its setup are caught too. The
  // text arrives as a view and is copied to outlive the call.
  Subscription capture = Log::AddCaptureSink([&logged](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) logged.emplace_back(text);
  });
  HeadlessGame game;
  std::vector<JsonError> errors;
  GameObject* map = game.engine().resources().Instantiate(game.scene(), path, std::nullopt, std::nullopt, nullptr, &errors);
  for (const auto& e : errors) ADD_FAILURE() << e.ToString();
  ASSERT_NE(map, nullptr) << path;
  game.Step(2);
  for (const auto& line : logged) ADD_FAILURE() << path << " logged: " << line;

  auto* manager = map->GetComponent<MapManager>();
  ASSERT_NE(manager, nullptr) << path << " has no MapManager on its root";
  Vec2 bl = manager->AnchorBottomLeft();
  Vec2 tr = manager->AnchorTopRight();

  std::vector<CheckPoint*> starts;
  for (CheckPoint* cp : manager->CheckPoints())
    if (cp->StartPointDefault()) starts.push_back(cp);
  ASSERT_EQ(starts.size(), 1u) << path << " needs exactly one start checkpoint";
  ASSERT_NE(starts[0]->PosSpawn(), nullptr) << path << ": the start checkpoint has no PointSpawn";
  EXPECT_TRUE(Inside(bl, tr, starts[0]->PosSpawn()->position())) << path << ": the start lies outside the anchors";
  // Maps 1 and 2 may have the start as their only checkpoint; from map 3 on a second one is
  // required.
  if (GetParam() > 2) {
    EXPECT_GE(manager->CheckPoints().size(), 2u) << path << " needs a checkpoint past its start";
  }

  std::vector<Transform*> goals;
  for (auto* goal : map->GetComponentsInChildren<WinPoint>(false)) goals.push_back(&goal->transform());
  for (auto* goal : map->GetComponentsInChildren<WinDoor>(false)) goals.push_back(&goal->transform());
  ASSERT_FALSE(goals.empty()) << path << " has no goal";
  for (Transform* goal : goals)
    EXPECT_TRUE(Inside(bl, tr, goal->position())) << path << ": the goal lies outside the anchors";

  EXPECT_NE(manager->EndMap(), nullptr) << path << " has no EndMap marker";
  EXPECT_EQ(map->GetComponentsInChildren<Star>().size(), 3u) << path << " needs three stars";
  EXPECT_EQ(manager->CameraUsers().size(), 3u) << path << ": the map hands the camera to its stars";
  // The camera shows 12 units of height: smaller anchors would pin it to one edge.
  EXPECT_GE(tr.y - bl.y, 12.0f) << path;
  // At 16:9 a view 12 units high is 12 * 16 / 9, about 21.3 units wide, so 22 keeps the anchors
  // wider than that.
  EXPECT_GE(tr.x - bl.x, 22.0f) << path;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelContent, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "map_" + std::to_string(info.param); });

}  // namespace
}  // namespace rb
