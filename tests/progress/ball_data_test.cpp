/*
 * Checks one skin record by itself: its authored fields, its owned and picked flags, its video
 * count and its play copy. Flags are read from the store on first use and written back at once,
 * under a key built from the id and, if the save already has it, a key built from the name. Since
 * the records here share id 7 and the name Lava, they also share keys, so the store is emptied
 * wherever a test needs a second untouched record.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/key_value_store.h"
#include "progress/ball_data.h"
#include "progress_fixture.h"

namespace rb {
namespace {

using testing::ProgressTest;

class BallDataTest : public ProgressTest {
 protected:
  // Builds a new record on each call, with its flags still unread. The name and newName differ on
  // purpose: store keys end in Lava, while Hot Lava must never show up in one.
  std::shared_ptr<BallData> Ball(bool isDefault = false, int amountAds = 3) {
    return FromJson<BallData>(R"({"_id": 7, "_skin": "Main_ball_07", "name": "Lava", "newName": "Hot Lava",
                                  "isDefault": )" + std::string(isDefault ? "true" : "false") +
                              R"(, "icon": "Sprites/Balls/Main_ball_07", "life": 3, "health": 5,
                                  "price": 600, "amountAds": )" + std::to_string(amountAds) + "}");
  }
};

TEST_F(BallDataTest, ReadsItsAuthoredFields) {
  auto ball = Ball();
  EXPECT_EQ(ball->Id(), 7);
  EXPECT_EQ(ball->SkinBall(), BallData::Skin::Main_ball_07);
  EXPECT_STREQ(EnumName(ball->SkinBall()), "Main_ball_07");
  EXPECT_EQ(ball->Price(), 600);
  // Pins the last look at 19, counting from 0, so an enumerator added or dropped before it is
  // noticed.
  EXPECT_EQ(static_cast<int>(BallData::Skin::Main_ball_20), 19);
}

// Flags on a fresh object: the default skin owns and picks itself, and the id key
// is written either way; the older name keys are never created.
TEST_F(BallDataTest, FirstUseWritesTheIdKeysOnly) {
  for (bool isDefault : {true, false}) {
    SCOPED_TRACE(isDefault);
    // The first pass leaves 1 under both id keys, which the second, non-default skin would
    // otherwise read as its own.
    store.DeleteAll();
    auto ball = Ball(isDefault);
    EXPECT_EQ(ball->unlock().Value(), isDefault);
    EXPECT_EQ(ball->isPick().Value(), isDefault);
    EXPECT_EQ(store.GetInt("data_unlock_ball_id_7", -9), isDefault ? 1 : 0);
    EXPECT_EQ(store.GetInt("data_pick_ball_id_7", -9), isDefault ? 1 : 0);
    EXPECT_FALSE(store.HasKey("data_unlock_Lava"));
    EXPECT_FALSE(store.HasKey("data_pick_Lava"));
  }
}

// One saved state and the reading it must give; the same rows serve the owned and the picked flag.
struct SavedFlag {
  const char* what;
  int nameKey;  // -1: absent
  int idKey;    // -1: absent
  bool isDefault;
  bool expected;
};

// Older saves keyed by name decide whenever they hold the key; a flag is true only at exactly 1.
TEST_F(BallDataTest, OlderNameKeysAreHonouredAndKeptInStep) {
  // The default skin's own ownership counts only when no key exists. With the name key at 0, or
  // the id key at 2, even a default skin reads false.
  const SavedFlag cases[] = {
      {"older save owns it", 1, -1, false, true},
      {"older save does not, default skin", 0, -1, true, false},
      {"both keys agree", 1, 1, false, true},
      {"no older key, id key set", -1, 1, false, true},
      {"id key damaged", -1, 2, true, false},
      {"older key damaged", 3, -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool pick : {false, true}) {
      store.DeleteAll();
      const std::string nameKey = pick ? "data_pick_Lava" : "data_unlock_Lava";
      const std::string idKey = pick ? "data_pick_ball_id_7" : "data_unlock_ball_id_7";
      if (c.nameKey >= 0) store.SetInt(nameKey, c.nameKey);
      if (c.idKey >= 0) store.SetInt(idKey, c.idKey);
      auto ball = Ball(c.isDefault);
      BoolReactiveProperty& flag = pick ? ball->isPick() : ball->unlock();
      EXPECT_EQ(flag.Value(), c.expected) << nameKey;
      // Reading also repairs: an id key of 2, or a name key of 3 with no id key, leaves 0 under
      // the id key.
      EXPECT_EQ(store.GetInt(idKey, -9), c.expected ? 1 : 0);
      // Flipping the value shows that later writes reach both keys. In the last row the flag goes
      // from false to true, and the damaged 3 under the name key becomes 1.
      flag.SetValue(!c.expected);
      EXPECT_EQ(store.GetInt(idKey, -9), c.expected ? 0 : 1);
      if (c.nameKey >= 0) {
        EXPECT_EQ(store.GetInt(nameKey, -9), c.expected ? 0 : 1);
      } else {
        EXPECT_FALSE(store.HasKey(nameKey));
      }
    }
  }
}

TEST_F(BallDataTest, VideosCountTowardOwnership) {
  auto ball = Ball(false, 3);
  EXPECT_EQ(ball->CountWatchAds(), "0/3");
  ball->SetCountWatchAds(ball->countWatchAds() + 1);
  ball->SetCountWatchAds(ball->countWatchAds() + 1);
  EXPECT_EQ(ball->CountWatchAds(), "2/3");
  EXPECT_FALSE(ball->unlock().Value());
  ball->SetCountWatchAds(ball->countWatchAds() + 1);
  EXPECT_TRUE(ball->unlock().Value());
  // The two literals join into count_watch_adsLava, so this count is keyed by name, without a
  // separator.
  EXPECT_EQ(store.GetInt("count_watch_ads" "Lava", -9), 3);
  ball->SetCountWatchAds(4);  // stored beyond the goal too
  EXPECT_EQ(ball->CountWatchAds(), "4/3");

  // Without this the second record would find id 7 already unlocked and pass for the wrong reason.
  // With a goal of 0, a count of 1 is enough.
  store.DeleteAll();
  auto free = Ball(false, 0);
  free->SetCountWatchAds(1);
  EXPECT_TRUE(free->unlock().Value());
}

TEST_F(BallDataTest, APlayCopyCarriesTheLookAndCountsButNoStoredIdentity) {
  // A default skin is used because reading either of its flags would write a 1, which the
  // empty-store check at the end would catch.
  auto source = Ball(true);
  BallData copy(*source);
  EXPECT_EQ(copy.newName, "Hot Lava");
  EXPECT_TRUE(copy.isDefault);
  EXPECT_EQ(copy.icon.path, "Sprites/Balls/Main_ball_07");
  EXPECT_EQ(copy.life, 3);
  EXPECT_EQ(copy.health, 5);
  EXPECT_EQ(copy.SkinBall(), BallData::Skin::Main_ball_07);
  EXPECT_EQ(copy.Id(), 0);
  EXPECT_EQ(copy.name, "");
  EXPECT_EQ(copy.Price(), 0);
  EXPECT_EQ(copy.amountAds, 0);

  copy.life = 0;
  copy.health = 1;
  EXPECT_EQ(source->life, 3);
  EXPECT_EQ(source->health, 5);
  EXPECT_TRUE(store.Keys().empty());  // copying touched no flag
}

}  // namespace
}  // namespace rb
