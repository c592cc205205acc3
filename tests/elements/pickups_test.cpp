/*
 * Puts a ball on stars, coins and other elements, runs a few frames and reads the shared counters
 * in GameData, the colliders, the labels and the sounds. Contacts are only noticed while the game
 * steps, so frames must run after each spawn or move before a result is checked. Longer waits let
 * the fly-away, the label or the notice finish. Other bodies and a ball with a magnet are put
 * through the same steps.
 */
#include "elements/coin.h"

#include <climits>

#include "elements/star.h"
#include "elements_test.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/settings.h"
#include "platform/render/text_renderer.h"
#include "sound/register_sound_components.h"
#include "sound/sound_manager.h"

namespace rb {
namespace {

using PickupsTest = ElementsTest;

TEST_F(PickupsTest, StarCountsOnceAndFliesAway) {
  GameObject* star = Spawn("Elements/Star", {0, 0, 0});
  FixtureCharacter* ball = Ball({0, 0, 0});
  ASSERT_TRUE(star && ball);
  // The counter starts at -1, so the first star makes it 0 and counting the same star twice would
  // show as 1.
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), -1);
  game_->Step(3);
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), 0);

  // Out and back in: the collected star stays collected.
  MoveTo(*ball, {5, 0, 0});
  // These frames let the ball's exit register, so that moving back is a new touch.
  game_->Step(3);
  MoveTo(*ball, {0, 0, 0});
  game_->StepSeconds(1.5);
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), 0);
  // A taken star stays in the scene with its collider off, shrunk to nothing and 2 units higher.
  EXPECT_FALSE(star->GetComponent<Star>()->col()->enabled());
  EXPECT_FALSE(star->IsDestroyed());
  EXPECT_NEAR(star->transform().localScale().x, 0, 1e-4);
  EXPECT_NEAR(star->transform().position().y, 2, 1e-3);
}

TEST_F(PickupsTest, CoinAddsItsAmountAndShowsTheLabel) {
  GameObject* coin = Spawn("CoinFive", {1, 1, 0});
  ASSERT_TRUE(coin && Ball({1, 1, 0}));
  // Starting from 2 tells adding from overwriting: 2 + 5 is 7, while a plain assignment would
  // leave 5.
  GameData::Instance().CoinInMap().SetValue(2);
  game_->Step(3);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 7);

  GameObject* label = scene().Find("CoinLabel");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetComponent<TextRenderer>()->text(), "+5");
  EXPECT_NEAR(label->transform().position().y, 1.4f, 0.1f);
  // The label may be destroyed while time runs, so it is held by a handle that can be tested
  // afterwards instead of a raw pointer.
  Handle<GameObject> shown = label->handle();
  game_->StepSeconds(3.1);
  // Either a destroyed or a deactivated label counts as gone.
  EXPECT_TRUE(!shown || !shown->activeInHierarchy()) << "the label lives 3 seconds";
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 7);
  // The coin started at y 1 and has risen 3 units.
  EXPECT_NEAR(coin->transform().position().y, 4, 1e-3);
}

TEST_F(PickupsTest, ACoinNearTheIntLimitStopsThere) {
  ASSERT_TRUE(Spawn("CoinFive", {1, 1, 0}) && Ball({1, 1, 0}));
  // Adding 5 to INT_MAX - 2 would overflow a signed int, so the sum has to be capped at INT_MAX.
  GameData::Instance().CoinInMap().SetValue(INT_MAX - 2);
  game_->Step(3);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), INT_MAX);
}

TEST_F(PickupsTest, OnlyTheBallTakesAPickup) {
  // The second argument of Ball picks another prefab, here an enemy and a rock lying on the coin.
  ASSERT_TRUE(Spawn("Elements/Coin", {0, 0, 0}) && Ball({0, 0, 0}, "FixtureEnemy") && Ball({0, 0, 0}, "FixtureRock"));
  game_->Step(5);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 0);
}

// Without a rewarded video to show, a video pickup gives nothing, shows its notice
// and waits for the next touch.
TEST_F(PickupsTest, VideoPickupShowsTheNoticeAndStays) {
  game_->engine().settings().Set("ads.availability", "never");
  GameObject* star = Spawn("VideoStar", {0, 0, 0});
  FixtureCharacter* ball = Ball({0, 0, 0});
  ASSERT_TRUE(star && ball);
  game_->Step(3);
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), -1);
  EXPECT_TRUE(scene().Find("NoVideoNotice"));
  EXPECT_TRUE(star->GetComponent<Star>()->col()->enabled());
  // The star remembers which collider is on it while it remains untaken.
  EXPECT_EQ(star->GetComponent<Star>()->touchingCollider(), ball->GetComponent<Collider2D>());

  game_->StepSeconds(3.1);
  // The ball has not moved, so lying on the star does not bring the notice back; only leaving and
  // returning does.
  EXPECT_FALSE(scene().Find("NoVideoNotice"));
  MoveTo(*ball, {5, 0, 0});
  game_->Step(3);
  MoveTo(*ball, {0, 0, 0});
  game_->Step(3);
  EXPECT_TRUE(scene().Find("NoVideoNotice"));
}

// Each element plays its own sound on the right source of the game's sound manager.
TEST_F(PickupsTest, ElementsPlayTheirSounds) {
  RegisterSoundComponents();
  struct Case {
    const char* element;
    const char* source;
    std::vector<std::string> clips;  // either will do
    double seconds;
  };
  const Case cases[] = {
      {"Elements/Star", "Effect0", {"sfx_get_star"}, 0.05},
      {"Elements/Coin", "Coin", {"sfx_coin", "sfx_coin2"}, 0.05},
      {"Elements/SurfaceWater", "Effect0", {"sfx_drop_water"}, 0.05},
      {"Elements/WinPoint", "Effect0", {"sfx_destination"}, 3.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    // Each case gets a fresh game, so a clip left on a source by the previous element cannot pass
    // for this one's.
    Restart();
    GameObject* sound = Spawn("Sound/SoundManager");
    ASSERT_TRUE(sound && SoundManager::Instance());
    ASSERT_TRUE(Spawn(c.element, {0, 0, 0}) && Ball({0, 0, 0}));
    game_->StepSeconds(c.seconds);
    auto* source = sound->transform().Find(c.source)->gameObject().GetComponent<AudioSource>();
    // A source that never played yields an empty name, which matches no listed clip and so fails.
    std::string clip = source->clip() ? source->clip()->name() : "";
    EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), clip), c.clips.end()) << "played \"" << clip << "\"";
  }
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// Stars and coins inside the ball's magnet reach drift in and are taken.
TEST_F(PickupsTest, MagnetReachPullsStarsAndCoinsIn) {
  // The coin is 2 units from the ball, the star about 1.8 (1.5 across, 1 up) and the far coin 4,
  // so the reach must cover 2 but not 4.
  GameObject* near = Spawn("Elements/Coin", {2, 0, 0});
  GameObject* star = Spawn("Elements/Star", {-1.5f, 1, 0});
  GameObject* far = Spawn("Elements/Coin", {4, 0, 0});
  ASSERT_TRUE(near && star && far && Ball({0, 0, 0}, "FixtureMagnetBall"));
  game_->StepSeconds(1);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 1);
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), 0);
  // An unchanged x shows that the far coin was not pulled at all, rather than merely not taken
  // yet.
  EXPECT_FLOAT_EQ(far->transform().position().x, 4);
}

}  // namespace
}  // namespace rb
