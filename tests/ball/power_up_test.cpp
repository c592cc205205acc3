/*
 * Checks the magnet and life power-ups from pickup to effect, the widgets that display them, and
 * the follower that trails a target. PowerUpGame sets up the ads service and the scene, then takes
 * the two stock items from GameData; tests set their amounts before acting. Pickups work by touch,
 * so tests place them on the ball, or move them there, and step a few frames. Long waits check
 * both sides of a time limit, and the widgets are driven by messages without a ball.
 */
#include <gtest/gtest.h>

#include <string>

#include "ball/item_follower.h"
#include "ball/magnet_gameplay_ui.h"
#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/ball_data_manager.h"
#include "progress/item.h"
#include "services/ads_manager.h"
#include "support/fresh_install_game.h"

namespace rb {
namespace {

// The real ball and pickups on the flat ground of tests/fixtures/ball, with
// rewarded videos always ready, on a fresh install.
class PowerUpGame : public FreshInstallGame {
 public:
  // Options runs before the base class is built, so the ads service is reset before the new game
  // exists. It can be bound to the scene only afterwards, and the items are fetched once the level
  // is loaded.
  PowerUpGame() : FreshInstallGame(Options()) {
    AdsManager::Instance().BindScene(&game.scene());
    AdsManager::Instance().Initialize();
    game.LoadScene("Scenes/ball_test");
    magnet = GameData::Instance().Magnet();
    life = GameData::Instance().Life();
  }
  // This body runs before the base class is destroyed, so the ads service is reset while the scene
  // it was bound to still exists.
  ~PowerUpGame() { AdsManager::ResetForTests(); }
  static HeadlessGame::Options Options() {
    AdsManager::ResetForTests();
    HeadlessGame::Options options;
    options.contentRoots = {HeadlessGame::FixturesDir() / "ball", HeadlessGame::FixturesDir() / "screens_b",
                            RB_CONTENT_DIR};
    return options;
  }

  Player& SpawnBall() {
    GameObject* ball = game.Instantiate("Ball", {0, 0.5f, 0});
    // Ten frames let the ball settle on the ground before a test reads its position.
    game.Step(10);
    return *ball->GetComponent<Player>();
  }
  GameObject& Place(const std::string& path, Vec3 at) {
    GameObject* o = game.Instantiate(path, at);
    // The frames give physics time to report a touch, so a pickup placed on the ball has already
    // acted when this returns.
    game.Step(3);
    return *o;
  }
  bool MagnetOn(Player& ball) { return ball.transform().Find("MagnetReach")->gameObject().activeSelf(); }

  std::shared_ptr<Item> magnet;
  std::shared_ptr<Item> life;
};

TEST(PowerUpMagnet, AFreePickupUsesItselfForThreeHundredSeconds) {
  PowerUpGame g;
  ASSERT_TRUE(g.magnet);
  g.magnet->Amount().SetValue(0);
  Player& ball = g.SpawnBall();
  g.Place("Elements/Magnet", ball.transform().position());
  // The stock was empty and stays empty: the pickup switches the magnet on without leaving one to
  // use later.
  EXPECT_EQ(g.magnet->Amount().Value(), 0);
  EXPECT_TRUE(g.MagnetOn(ball));
  // The magnet is still on just before 300 s and off about a second later.
  g.game.StepSeconds(299.5);
  EXPECT_TRUE(g.MagnetOn(ball));
  g.game.StepSeconds(1);
  EXPECT_FALSE(g.MagnetOn(ball));
}

TEST(PowerUpMagnet, APickupDuringARunningMagnetRestartsItsTime) {
  PowerUpGame g;
  g.magnet->Amount().SetValue(1);
  Player& ball = g.SpawnBall();
  // One frame of the button uses the one magnet in stock, 1 to 0.
  g.game.Hold("magnet");
  g.game.Step();
  g.game.Release("magnet");
  EXPECT_EQ(g.magnet->Amount().Value(), 0);
  g.game.StepSeconds(100);
  ball.body()->WakeUp();  // a resting ball sleeps, and a sleeping body meets nothing placed on it
  g.Place("Elements/Magnet", ball.transform().position());
  EXPECT_EQ(g.magnet->Amount().Value(), 0);
  // Without a restart the magnet would have ended 200 s after the pickup. Here it is still on 299
  // s after it and off 1.5 s later, so the new 300 s replace the 200 s left and are not added to
  // them.
  g.game.StepSeconds(299);
  EXPECT_TRUE(g.MagnetOn(ball)) << "on until 400 s after the button";
  g.game.StepSeconds(1.5);
  EXPECT_FALSE(g.MagnetOn(ball));
}

TEST(PowerUpMagnet, TheReachPullsInCoinsAndStarsOnly) {
  PowerUpGame g;
  Player& ball = g.SpawnBall();
  Vec3 at = ball.transform().position();
  // The three objects lie about equally far from the ball, 2.2 units, so distance can't be why the
  // life stays behind.
  GameObject& coin = g.Place("Elements/Coin", at + Vec3{2.2f, 0.3f, 0});
  GameObject& star = g.Place("Elements/Star", at + Vec3{-2.2f, 0.3f, 0});
  GameObject& pickup = g.Place("Elements/Life", at + Vec3{0, 2.2f, 0});
  g.game.StepSeconds(1);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 0) << "nothing moves before the magnet";
  g.magnet->Amount().SetValue(1);
  ball.body()->WakeUp();  // the reach of a sleeping ball meets nothing
  ball.ActiveMagnet();
  g.game.StepSeconds(2);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 1);
  // StarOnMap runs one below the number of stars taken, so 0 means one star; the star's disabled
  // collider confirms it.
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), 0);
  EXPECT_FALSE(coin.GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(star.GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(pickup.GetComponent<Collider2D>()->enabled()) << "an item waits to be touched";
  EXPECT_NEAR(pickup.transform().position().y, at.y + 2.2f, 0.01f);
}

TEST(PowerUpLife, AFreeLifeGoesIntoTheStockOnce) {
  PowerUpGame g;
  ASSERT_TRUE(g.life);
  g.life->Amount().SetValue(0);
  Player& ball = g.SpawnBall();
  GameObject& pickup = g.Place("Elements/Life", ball.transform().position());
  EXPECT_EQ(g.life->Amount().Value(), 1);
  EXPECT_FALSE(pickup.GetComponent<Collider2D>()->enabled());
  EXPECT_NE(g.game.scene().Find("CoinLabel"), nullptr) << "the notice shows";
  g.game.StepSeconds(1.5);
  // The used pickup is put on the ball again; its collider is off, so the stock stays at 1.
  pickup.transform().SetPosition(ball.transform().position());
  g.game.Step(3);
  EXPECT_EQ(g.life->Amount().Value(), 1);
}

// One pickup goes through three touches: a skipped video, no video to show and a watched one. The
// first two must leave it usable and the stock at 0; the third gives the life and switches it off.
TEST(PowerUpLife, AVideoLifeIsGivenOnlyWhenTheVideoIsWatched) {
  PowerUpGame g;
  g.life->Amount().SetValue(0);
  int completed = 0;
  // The subscription is kept in a variable so that it lasts for the whole test.
  Subscription s = MessageBroker::Default().Receive<CompleteAdsMessage>([&](const CompleteAdsMessage&) { ++completed; });
  Player& ball = g.SpawnBall();
  GameObject& pickup = g.Place("VideoLife", ball.transform().position() + Vec3{4, 0, 0});
  auto touch = [&] {
    pickup.transform().SetPosition(ball.transform().position());
    g.game.Step(3);
  };
  // Moving away between touches ends the contact, so the next touch counts as a new one.
  auto leave = [&] {
    pickup.transform().SetPosition(ball.transform().position() + Vec3{4, 0, 0});
    g.game.Step(3);
  };

  touch();
  EXPECT_EQ(g.game.scene().time().timeScale, 0) << "the video holds the level";
  g.game.Click("RewardedVideo/Skip");
  g.game.Step(8);
  EXPECT_EQ(g.game.scene().time().timeScale, 1);
  EXPECT_EQ(g.life->Amount().Value(), 0);
  EXPECT_TRUE(pickup.GetComponent<Collider2D>()->enabled()) << "it stays to be touched again";
  EXPECT_EQ(completed, 0);

  leave();
  // With no video to show, the level is not held and a notice appears instead.
  g.game.engine().settings().Set("ads.availability", "never");
  touch();
  EXPECT_EQ(g.game.scene().time().timeScale, 1);
  EXPECT_NE(g.game.scene().Find("CoinLabel"), nullptr) << "the no-video notice";
  EXPECT_EQ(g.life->Amount().Value(), 0);

  leave();
  g.game.engine().settings().Set("ads.availability", "always");
  touch();
  // This time the video runs for 5.1 s and is closed instead of skipped. The wait is in stepped
  // frames, as the level's own time is held.
  g.game.StepSeconds(5.1);
  g.game.Click("RewardedVideo/Close");
  g.game.Step(8);
  EXPECT_EQ(g.life->Amount().Value(), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(pickup.GetComponent<Collider2D>()->enabled());
}

// The widget's 299 s are one second shorter than the magnet's own 300 s.
TEST(PowerUpDisplays, MagnetWidgetShowsForTwoHundredNinetyNineSeconds) {
  PowerUpGame g;
  GameObject& panel = g.Place("PowerUpPanel", {});
  GameObject& widget = *panel.transform().Find("MagnetUi")->gameObject().handle().Get();
  EXPECT_FALSE(widget.activeSelf());
  MessageBroker::Default().Publish(MagnetGameplayUI::Message(true));
  EXPECT_TRUE(widget.activeSelf());
  g.game.StepSeconds(298.9);
  MessageBroker::Default().Publish(MagnetGameplayUI::Message(true));  // a second magnet starts the time again
  // By now 597.8 s have passed since the first message but 298.9 s since the second, so the widget
  // is still on; 0.2 s more make 299.1 s and end it.
  g.game.StepSeconds(298.9);
  EXPECT_TRUE(widget.activeSelf());
  g.game.StepSeconds(0.2);
  EXPECT_FALSE(widget.activeSelf());

  MessageBroker::Default().Publish(MagnetGameplayUI::Message(true));
  MessageBroker::Default().Publish(MagnetGameplayUI::Message(false));
  EXPECT_FALSE(widget.activeSelf());
  // Waits beyond the stopped timer's 299 s to show that its end doesn't bring the widget back.
  g.game.StepSeconds(300);
  EXPECT_FALSE(widget.activeSelf());
}

TEST(PowerUpDisplays, LifeWidgetCountsAndFlashesOnScreenRevives) {
  PowerUpGame g;
  g.life->Amount().SetValue(2);
  GameObject& panel = g.Place("PowerUpPanel", {});
  Transform& ui = *panel.transform().Find("LifeUi");
  GameObject& eff = ui.Find("Eff")->gameObject();
  EXPECT_EQ(ui.Find("Amount")->gameObject().GetComponent<Text>()->text(), "2");
  // The first display of the amount is no gain, so it doesn't flash; the change from 2 to 3 below
  // does.
  EXPECT_FALSE(eff.activeSelf());
  EXPECT_FALSE(ui.Find("Add")->gameObject().activeSelf());
  g.life->Amount().SetValue(3);
  EXPECT_EQ(ui.Find("Amount")->gameObject().GetComponent<Text>()->text(), "3");
  EXPECT_TRUE(eff.activeSelf());
  // Switched off by hand, since an effect still on from the amount change would hide what the
  // messages do.
  eff.SetActive(false);
  MessageBroker::Default().Publish(ReviveMessage(false));
  EXPECT_FALSE(eff.activeSelf()) << "the ball's own life is shown elsewhere";
  MessageBroker::Default().Publish(ReviveMessage(true));
  EXPECT_TRUE(eff.activeSelf());
}

// A frame covers 0.15 of the remaining gap to a point 0.9 above the target. From the origin the
// first frame gives 4 * 0.15 = 0.6 and 2.9 * 0.15 = 0.435. The gap shrinks by 0.85 a frame, so
// after 200 more nothing measurable is left.
TEST(PowerUpFollower, ClosesItsShareOfTheGapEveryFrame) {
  PowerUpGame g;
  GameObject& target = g.game.scene().CreateObject("Target");
  target.transform().SetPosition({4, 2, 0});
  GameObject* follower = g.game.Instantiate("ItemFollower", {0, 0, 0});
  ASSERT_NE(follower, nullptr);
  follower->GetComponent<ItemFollower>()->SetTarget(target.transform());
  g.game.Step(1);
  Vec3 p = follower->transform().position();
  EXPECT_NEAR(p.x, 4 * 0.15f, 1e-4f);
  EXPECT_NEAR(p.y, (2 + 0.9f) * 0.15f, 1e-4f);
  g.game.Step(200);
  p = follower->transform().position();
  EXPECT_NEAR(p.x, 4, 1e-3f);
  EXPECT_NEAR(p.y, 2.9f, 1e-3f);
  // The follower outlives its target and must go on stepping without it, holding its last place.
  g.game.scene().Destroy(target);
  g.game.Step(2);
  EXPECT_NEAR(follower->transform().position().x, 4, 1e-3f) << "without a target it stays";
}

}  // namespace
}  // namespace rb
