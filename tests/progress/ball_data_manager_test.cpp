/*
 * Runs the ball skin catalogue through a first run, picks, restarts, older saves, damaged saves
 * and absent content. The fixture gives each test an empty store and the shipped skins, and the
 * manager is created by the first Instance() call, so saved values must be in the store before
 * that call or before Restart(). Most checks compare the flags held in memory with the integer
 * keys in the store, because the two have to agree after every pick and after every load.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/store/key_value_store.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "progress_fixture.h"

namespace rb {
namespace {

using testing::ProgressTest;

class BallDataManagerTest : public ProgressTest {
 protected:
  // What a restart sees: the same store, a fresh catalogue.
  BallDataManager& Restart() {
    // The singleton goes first, then the cached records. Skins left in the cache could carry flags
    // already read, and the next catalogue would then show memory instead of the store.
    BallDataManager::ResetForTests();
    assets.ClearCache();
    return BallDataManager::Instance();
  }

  // Checks the picked flag of every skin, in memory and in the store.
  void ExpectOnlyPicked(const std::string& name) {
    auto& manager = BallDataManager::Instance();
    // A fatal failure leaves just this helper, so the calling test runs on; the check is here to
    // keep the next line from dereferencing null.
    ASSERT_TRUE(manager.CurrentBall());
    EXPECT_EQ(manager.CurrentBall()->name, name);
    int picked = 0;
    for (auto& ball : manager.BallDatas()) {
      bool isPicked = ball->name == name;
      picked += ball->isPick().Value() ? 1 : 0;
      EXPECT_EQ(ball->isPick().Value(), isPicked) << ball->name;
      // The fallback -9 is neither 0 nor 1, so a key that was never written fails for picked and
      // unpicked skins alike.
      EXPECT_EQ(store.GetInt("data_pick_ball_id_" + std::to_string(ball->Id()), -9), isPicked ? 1 : 0) << ball->name;
    }
    EXPECT_EQ(picked, 1);
  }

  std::shared_ptr<BallData> Named(const std::string& name) {
    for (auto& ball : BallDataManager::Instance().BallDatas())
      if (ball->name == name) return ball;
    // ASSERT macros need a void function, so the failure is recorded without stopping and null is
    // returned.
    ADD_FAILURE() << "no skin " << name;
    return nullptr;
  }
};

TEST_F(BallDataManagerTest, ShippedCatalogueIsSortedWithOneDefaultSkin) {
  auto& balls = BallDataManager::Instance().BallDatas();
  ASSERT_EQ(balls.size(), 20u);
  std::set<std::string> names;
  std::set<BallData::Skin> skins;
  int defaults = 0;
  bool videoOnly = false;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    if (i > 0) {
      // Strictly rising ids prove the order and also rule out duplicates.
      EXPECT_LT(balls[i - 1]->Id(), balls[i]->Id());
    }
    names.insert(balls[i]->name);
    skins.insert(balls[i]->SkinBall());
    defaults += balls[i]->isDefault ? 1 : 0;
    // Remembers whether some skin has no coin price. Such a skin can be won by videos alone, which
    // is why the video goal below must be above zero.
    videoOnly = videoOnly || (!balls[i]->isDefault && balls[i]->Price() <= 0);
    // Every skin one can not own from the start has a way to be won.
    if (!balls[i]->isDefault) {
      EXPECT_GT(balls[i]->amountAds, 0) << balls[i]->name;
    }
    EXPECT_GE(balls[i]->life, 1);
    EXPECT_GE(balls[i]->health, 1);
  }
  // A set drops repeats, so 20 entries from 20 skins means that no two share a name, and likewise
  // for the looks on the next line.
  EXPECT_EQ(names.size(), 20u);
  EXPECT_EQ(skins.size(), 20u);
  EXPECT_EQ(defaults, 1);
  EXPECT_TRUE(videoOnly);
}

TEST_F(BallDataManagerTest, FirstRunPicksAndOwnsOnlyTheDefaultSkin) {
  auto& manager = BallDataManager::Instance();
  ExpectOnlyPicked("Classic");
  for (auto& ball : manager.BallDatas()) {
    EXPECT_EQ(ball->unlock().Value(), ball->isDefault) << ball->name;
    EXPECT_EQ(store.GetInt("data_unlock_ball_id_" + std::to_string(ball->Id()), -9), ball->isDefault ? 1 : 0);
  }
  EXPECT_FALSE(manager.CurrentBallTrial());
  EXPECT_FALSE(manager.TempBallInGame());
}

TEST_F(BallDataManagerTest, ExactlyOneSkinStaysPickedThroughAnySequence) {
  auto& manager = BallDataManager::Instance();
  // Sunny comes twice in a row because picking the current skin again must not clear its own flag.
  for (const char* name : {"Sunny", "Sunny", "Rainbow", "Classic", "Mint"}) {
    SCOPED_TRACE(name);
    Named(name)->unlock().SetValue(true);
    manager.Pick(Named(name));
    ExpectOnlyPicked(name);
  }
  // A caller that moved the slot without clearing the old flag is repaired by the next pick.
  Named("Ocean")->isPick().SetValue(true);
  // Mint is the manager's current ball and Ocean has just its flag set, so clearing the current
  // ball alone would leave Ocean picked beside Gold.
  manager.Pick(Named("Gold"));
  ExpectOnlyPicked("Gold");

  Restart();
  ExpectOnlyPicked("Gold");
}

// Saves from before the id keys only knew the skins by name.
TEST_F(BallDataManagerTest, AnOlderSaveKeepsThePlayersChoice) {
  store.SetInt("data_pick_Classic", 0);
  store.SetInt("data_unlock_Classic", 1);
  store.SetInt("data_pick_Ocean", 1);
  store.SetInt("data_unlock_Ocean", 1);
  // The first call after seeding loads the catalogue, and that is when the name keys are taken
  // over.
  BallDataManager::Instance();
  ExpectOnlyPicked("Ocean");
  EXPECT_TRUE(Named("Ocean")->unlock().Value());
  // Ocean has id 4: ownership known only by name is now stored under the id key too.
  EXPECT_EQ(store.GetInt("data_unlock_ball_id_4", -9), 1);

  BallDataManager::Instance().Pick(Named("Classic"));
  EXPECT_EQ(store.GetInt("data_pick_Ocean", -9), 0);
  EXPECT_EQ(store.GetInt("data_pick_Classic", -9), 1);
  // Name keys are updated where the save already had them. Sunny had none, and a pick that passes
  // over it must not create one.
  EXPECT_FALSE(store.HasKey("data_pick_Sunny"));
}

TEST_F(BallDataManagerTest, ADamagedSaveSettlesOnOnePickedSkin) {
  struct Case {
    const char* what;
    std::vector<std::string> pickedIds;
    const char* expected;
    const char* warning;
  };
  const Case cases[] = {
      {"nothing picked", {}, "Classic", "No ball skin was saved as picked"},
      {"two picked", {"3", "9"}, "Mint", "Several ball skins were saved as picked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The not-picked zeros matter: with the keys absent, the default skin would pick itself on
    // first read and the "nothing picked" case would never arise.
    store.DeleteAll();
    // Every skin saved as not picked, then the listed ones as picked.
    for (int id = 1; id <= 20; ++id) store.SetInt("data_pick_ball_id_" + std::to_string(id), 0);
    for (auto& id : c.pickedIds) store.SetInt("data_pick_ball_id_" + id, 1);
    // Capturing has to start before the restart, since the warning is logged while the catalogue
    // loads and settles on a skin.
    testing::LogCapture log;
    Restart();
    ExpectOnlyPicked(c.expected);
    EXPECT_NE(log.Text(LogLevel::Warning).find(c.warning), std::string::npos);
  }
}

TEST_F(BallDataManagerTest, NoContentLeavesAnEmptyCatalogueWithAnError) {
  testing::LogCapture log;
  // Unbinding comes before the restart, so the new catalogue finds no content to load. The result
  // is an empty list and a null current ball, with an error naming the folder.
  GameStorage::BindResources(nullptr);
  auto& manager = Restart();
  EXPECT_TRUE(manager.BallDatas().empty());
  EXPECT_FALSE(manager.CurrentBall());
  EXPECT_NE(log.Text(LogLevel::Error).find("Data/Ball"), std::string::npos);
}

}  // namespace
}  // namespace rb
