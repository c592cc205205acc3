/*
 * Plays level 1 three times in headless mode on one data directory, so each new runner starts from
 * what the previous one stored. The first run records the ball's path and must leave a ghost file,
 * the second compares the ghost's path with it and then switches the setting off, and the third
 * expects no ghost. The order matters, as each run depends on the one before.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/runner.h"
#include "core/vec.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "progress/ghost_setting.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// Gives null when the level does not start, so callers assert the pointer before using it.
std::unique_ptr<Runner> StartLevelOne(const fs::path& dataDir, const std::string& replay = "") {
  CommandLine cl;
  cl.headless = true;
  cl.level = 1;
  cl.dataDir = dataDir.string();
  cl.replayFile = replay;
  auto runner = std::make_unique<Runner>(cl);
  if (!runner->Start()) return nullptr;
  return runner;
}

// Where `name` is after each frame, from the first frame it exists on.
std::vector<Vec2> Follow(Runner& runner, const std::string& name, int frames) {
  std::vector<Vec2> path;
  for (int i = 0; i < frames; ++i) {
    runner.HeadlessFrame();
    if (GameObject* object = runner.engine().scene().Find(name)) {
      Vec3 at = object->transform().position();
      path.push_back({at.x, at.y});
    } else if (!path.empty()) {
      // Stopping at the first frame without the object keeps the entries on consecutive frames, so
      // an index counts frames since it appeared.
      break;
    }
  }
  return path;
}

struct TempDir {
  // The seed can repeat between test runs, so the constructor also clears what an aborted run left
  // behind.
  fs::path path = fs::temp_directory_path() / ("rb_ghost_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};

// The first run wins with the shipped solution and becomes the best; on the second
// play its ghost rolls the same path frame by frame, drawn behind the ball, touching
// nothing. With the setting off the next play shows none.
TEST(Ghost, SecondPlayFollowsTheBestRunsPathAndTheSettingHidesIt) {
  TempDir dir;
  std::vector<Vec2> first;
  {
    auto runner = StartLevelOne(dir.path, (fs::path(RB_CONTENT_DIR) / "Solutions" / "map_1.json").string());
    ASSERT_TRUE(runner);
    first = Follow(*runner, "Ball", 2200);
    ASSERT_TRUE(runner->Report()["won"].get<bool>());
  }
  ASSERT_TRUE(fs::exists(dir.path / "ghosts" / "map_1.json"));

  {
    auto runner = StartLevelOne(dir.path);
    ASSERT_TRUE(runner);
    std::vector<Vec2> ghost = Follow(*runner, "GhostBall", 400);
    ASSERT_GE(ghost.size(), 300u);
    // The ghost's entry k matches the ball's entry k + 1. With at least 300 entries, steps of 20
    // compare 15 or more points, from 0 to 280.
    for (std::size_t k = 0; k < ghost.size(); k += 20) {
      EXPECT_NEAR(ghost[k].x, first[k + 1].x, 1e-4) << "frame " << k;
      EXPECT_NEAR(ghost[k].y, first[k + 1].y, 1e-4) << "frame " << k;
    }
    GameObject* look = runner->engine().scene().Find("GhostBall");
    ASSERT_TRUE(look);
    auto* sprite = look->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_LT(sprite->color().a, 0.6f);
    EXPECT_FALSE(sprite->sprite().empty()) << "drawn with the ball's skin";
    EXPECT_FALSE(look->GetComponentInChildren<Collider2D>(true));
    auto* icon = runner->engine().scene().Find("Ball/Icon")->GetComponent<SpriteRenderer>();
    EXPECT_LT(sprite->sortingOrder(), icon->sortingOrder());
    GhostSetting().SetValue(false);
  }

  auto runner = StartLevelOne(dir.path);
  ASSERT_TRUE(runner);
  EXPECT_FALSE(GhostSetting().Value()) << "the switch is stored";
  // The second play found the ghost in at least 300 of 400 frames, so it appeared by frame 101;
  // 120 frames are enough to notice one here.
  EXPECT_TRUE(Follow(*runner, "GhostBall", 120).empty());
}

}  // namespace
}  // namespace rb
