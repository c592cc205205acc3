/*
 * Runs the shop screens, the skin offer, the skin notice, the skin pickup and the key slots in a
 * headless scene, and compares what is shown with what the game data holds. A test opens a screen
 * by publishing its message, presses buttons by object path and steps the game so that timers and
 * videos can run. Unlock and pick flags live in the BallData records, the current and trial skins
 * in BallDataManager, and coins and items in GameData. Because that state is reached through
 * singletons and shared records, loops that try several cases set the values they depend on again
 * in every round.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/content_roots.h"
#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "menus/cell_selected_ball.h"
#include "menus/item_holder_ui.h"
#include "menus/item_skin.h"
#include "menus/popup_new_ball.h"
#include "menus/popup_notify_receive_ball.h"
#include "menus/popup_selected_ball.h"
#include "menus/register_shop_components.h"
#include "platform/base/settings.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/item.h"
#include "services/ads_manager.h"
#include "services/register_service_components.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// Adds the shop fixture folder after the usual content roots instead of replacing them, so the
// game's own content stays loadable beside the fixtures.
HeadlessGame::Options ShopContent() {
  HeadlessGame::Options options;
  options.contentRoots = ContentRoots("");
  options.contentRoots.push_back(HeadlessGame::FixturesDir() / "shop");
  return options;
}

// The game's shop screens over a four-skin catalogue: Starter (owned, picked),
// Pricey (500 coins or 2 videos), VideoOnly (3 videos) and Trial (300 coins).
class ShopTest : public ::testing::Test {
 protected:
  ShopTest() : game(ShopContent()) {}

  // The order matters: component types are registered before any screen is instantiated, since
  // definitions name their components by type. The catalogue must also be in BallDataManager
  // before a skin is picked from it. A failed ASSERT here makes GoogleTest skip the test body.
  void SetUp() override {
    RegisterShopComponents();
    RegisterServiceComponents();
    // The manager is a singleton and can outlive one test's game, so it is reset before it is
    // bound to the new scene.
    AdsManager::ResetForTests();
    AdsManager::Instance().BindScene(&game.scene());
    AdsManager::Instance().Initialize();
    std::vector<std::shared_ptr<BallData>> catalogue;
    for (const char* name : {"Starter", "Pricey", "VideoOnly", "Trial"})
      catalogue.push_back(game.engine().resources().Record<BallData>(std::string("ShopFixture/Ball/") + name));
    for (auto& ball : catalogue) ASSERT_TRUE(ball);
    auto& balls = BallDataManager::Instance();
    balls.SetBallDatas(catalogue);
    // Index 0 is Starter, so the name list above must keep it first.
    balls.Pick(catalogue[0]);
    for (const char* screen : {"Shop/PopupSelectedBall", "Shop/PopupNewBall", "Shop/PopupNotifyReceiveBall"})
      ASSERT_NE(game.Instantiate(screen), nullptr) << screen;
    game.Step();
  }
  // Runs before the fixture's members are destroyed, so the manager is reset while the scene it
  // was bound to still exists.
  void TearDown() override { AdsManager::ResetForTests(); }

  // Returns null for a name outside the catalogue. Most tests use the result without a check, so a
  // name passed here must match a record exactly.
  std::shared_ptr<BallData> Ball(const std::string& name) {
    for (auto& ball : BallDataManager::Instance().BallDatas())
      if (ball->name == name) return ball;
    return nullptr;
  }
  // Only an active and enabled cell counts, so this finds nothing while the shop is closed. Call
  // it after OpenShop. The scene owns the returned cell.
  CellSelectedBall* CellOf(const std::shared_ptr<BallData>& ball) {
    for (auto* cell : game.scene().FindAll<CellSelectedBall>())
      if (cell->ballData() == ball && cell->isActiveAndEnabled()) return cell;
    return nullptr;
  }
  GameObject* Part(Component& owner, const std::string& path) { return ResolveObjectPath(owner.gameObject(), path); }
  // Asks for activeInHierarchy, so a part that is switched on under a hidden parent still counts
  // as hidden. A path that leads nowhere gives false as well.
  bool Shown(Component& owner, const std::string& path) {
    GameObject* part = Part(owner, path);
    return part && part->activeInHierarchy();
  }
  std::string TextOf(Component& owner, const std::string& path) {
    GameObject* part = Part(owner, path);
    Text* text = part ? part->GetComponent<Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // False means that the part or its Button is missing, or that the button did not take the click.
  bool Press(Component& owner, const std::string& path) {
    GameObject* part = Part(owner, path);
    Button* button = part ? part->GetComponent<Button>() : nullptr;
    return button && button->Click();
  }
  // Plays the video that is already open: 5 s and then Close for a completed one, 0.5 s and then
  // Skip for an abandoned one. The last 0.2 s let the result reach whoever asked for the video. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void WatchVideo(bool toTheEnd) {
    game.StepSeconds(toTheEnd ? 5 : 0.5);
    ASSERT_TRUE(game.Click(toTheEnd ? "RewardedVideo/Close" : "RewardedVideo/Skip"));
    game.StepSeconds(0.2);
  }
  // Each flag adds 0 or 1, so a result of 2 means that two skins claim to be picked at once.
  int PickedCount() {
    int picked = 0;
    for (auto& ball : BallDataManager::Instance().BallDatas()) picked += ball->isPick().Value();
    return picked;
  }
  void OpenShop() {
    MessageBroker::Default().Publish(PopupSelectedBall::Message{});
    game.Step();
  }
  // These three accessors dereference the search result directly and rely on SetUp having created
  // the screens.
  PopupSelectedBall& shop() { return *game.scene().FindFirst<PopupSelectedBall>(); }
  PopupNewBall& offer() { return *game.scene().FindFirst<PopupNewBall>(); }
  PopupNotifyReceiveBall& notice() { return *game.scene().FindFirst<PopupNotifyReceiveBall>(); }

  HeadlessGame game;
};

TEST_F(ShopTest, OpensOnItsMessageAndCloses) {
  EXPECT_FALSE(shop().IsShown());
  // Set explicitly, so the return to the menu screen on closing does not depend on what the value
  // was before the test.
  GameData::Instance().CurrentScreen = TypeScreen::menu;
  OpenShop();
  EXPECT_TRUE(shop().IsShown());
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::shop);
  ASSERT_TRUE(game.Click("PopupSelectedBall/Panel/Close"));
  EXPECT_FALSE(shop().IsShown());
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::menu);
}

TEST_F(ShopTest, BuyingASkinNeedsTheWholePrice) {
  struct Case {
    int coins;
    bool owned;
    int left;
  };
  // The two cases sit on either side of the 500-coin price: 499 buys nothing and stays 499, while
  // 500 buys the skin and leaves 0.
  for (const Case& c : {Case{499, false, 499}, Case{500, true, 0}}) {
    SCOPED_TRACE(c.coins);
    auto pricey = Ball("Pricey");
    // Both rounds share one record, so it is locked again to keep a purchase from leaking into the
    // next round.
    pricey->unlock().SetValue(false);
    GameData::Instance().Coin().SetValue(c.coins);
    OpenShop();
    CellSelectedBall* cell = CellOf(pricey);
    ASSERT_NE(cell, nullptr);
    // A skin with both prices shows Coin and Ads. Ads2 is the button of a skin that only videos
    // can unlock, as the next test shows.
    EXPECT_TRUE(Shown(*cell, "Coin"));
    EXPECT_TRUE(Shown(*cell, "Ads"));
    EXPECT_FALSE(Shown(*cell, "Ads2"));
    EXPECT_EQ(TextOf(*cell, "Coin/Price"), "500");
    ASSERT_TRUE(Press(*cell, "Coin"));
    EXPECT_EQ(pricey->unlock().Value(), c.owned);
    EXPECT_EQ(GameData::Instance().Coin().Value(), c.left);
    // No step runs between the press and these checks, so the cell has to refresh as part of the
    // purchase. Buying does not pick the skin: it offers Pick and not yet Picked.
    EXPECT_EQ(Shown(*cell, "Coin"), !c.owned);
    EXPECT_EQ(Shown(*cell, "Pick"), c.owned);
    EXPECT_FALSE(Shown(*cell, "Picked"));
  }
}

TEST_F(ShopTest, VideosUnlockAVideoOnlySkinOnTheLastOne) {
  auto skin = Ball("VideoOnly");
  OpenShop();
  CellSelectedBall* cell = CellOf(skin);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(Shown(*cell, "Coin"));
  EXPECT_FALSE(Shown(*cell, "Ads"));
  ASSERT_TRUE(Shown(*cell, "Ads2"));
  EXPECT_EQ(TextOf(*cell, "Ads2/Count"), "0/3");

  ASSERT_TRUE(Press(*cell, "Ads2"));
  WatchVideo(false);  // skipped: no progress
  EXPECT_EQ(TextOf(*cell, "Ads2/Count"), "0/3");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Press(*cell, "Ads2"));
    WatchVideo(true);
  }
  // One skipped and two completed videos give 2/3, and the skin must still be locked.
  EXPECT_EQ(TextOf(*cell, "Ads2/Count"), "2/3");
  EXPECT_FALSE(skin->unlock().Value());
  ASSERT_TRUE(Press(*cell, "Ads2"));
  WatchVideo(true);
  // The counter stays at 3/3 and can still be read, although its button is hidden by now.
  EXPECT_EQ(TextOf(*cell, "Ads2/Count"), "3/3");
  EXPECT_TRUE(skin->unlock().Value());
  EXPECT_FALSE(Shown(*cell, "Ads2"));
  EXPECT_TRUE(Shown(*cell, "Pick"));
}

TEST_F(ShopTest, ExactlyOneSkinIsPickedWhateverChangedItBefore) {
  for (const char* name : {"Pricey", "VideoOnly"}) Ball(name)->unlock().SetValue(true);
  OpenShop();
  // The ASSERTs inside return from the lambda only, so a failed pick shows up again in the counts
  // checked after it.
  auto pick = [&](const char* name) {
    CellSelectedBall* cell = CellOf(Ball(name));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Press(*cell, "Pick"));
  };
  pick("Pricey");
  EXPECT_EQ(PickedCount(), 1);
  EXPECT_TRUE(Shown(*CellOf(Ball("Pricey")), "Picked"));
  EXPECT_TRUE(Shown(*CellOf(Ball("Starter")), "Pick"));

  // Another screen left a second skin flagged as picked.
  Ball("VideoOnly")->isPick().SetValue(true);
  // Pricey and VideoOnly are both flagged at this point. Clearing just the previous pick would
  // leave two flags set, so picking has to clear every other skin.
  pick("Starter");
  EXPECT_EQ(PickedCount(), 1);

  // The offer grants a picked-up skin, then the shop picks again.
  BallDataManager::Instance().SetTempBallInGame(Ball("Trial"));
  // The answer is ignored here, because this test only cares which skin ends up picked.
  MessageBroker::Default().Publish(PopupNewBall::Message([](bool) {}));
  ASSERT_TRUE(Press(offer(), "MainPanel/Ads"));
  WatchVideo(true);
  EXPECT_EQ(PickedCount(), 1);
  EXPECT_EQ(BallDataManager::Instance().CurrentBall(), Ball("Trial"));
  // VideoOnly was unlocked at the start of the test, so its cell still offers Pick after the
  // grant.
  pick("VideoOnly");
  EXPECT_EQ(PickedCount(), 1);
  EXPECT_EQ(BallDataManager::Instance().CurrentBall(), Ball("VideoOnly"));
}

TEST_F(ShopTest, TheSkinOfferAnswersItsCallerExactlyOnceOnEveryWayOut) {
  enum class Way { Decline, VideoRefused, VideoUnavailable, NothingToGrant, Granted };
  for (Way way : {Way::Decline, Way::VideoRefused, Way::VideoUnavailable, Way::NothingToGrant, Way::Granted}) {
    SCOPED_TRACE(static_cast<int>(way));
    // Set before the offer opens. With "never" no video screen appears, which is why WatchVideo is
    // left out for that case further down.
    game.engine().settings().Set("ads.availability", way == Way::VideoUnavailable ? "never" : "always");
    auto& balls = BallDataManager::Instance();
    // Every round needs a locked trial skin, and the rounds share the record and the manager.
    Ball("Trial")->unlock().SetValue(false);
    balls.SetCurrentBallTrial(Ball("Trial"));
    // A list instead of a flag, so that a second answer is counted and not hidden by the first.
    std::vector<bool> answers;
    MessageBroker::Default().Publish(PopupNewBall::Message([&](bool v) { answers.push_back(v); }));
    ASSERT_TRUE(offer().IsShown());
    EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::try_get_new_skin);
    EXPECT_FALSE(Shown(offer(), "MainPanel/Nothank"));
    // The two steps straddle the 4 s delay: the decline is still hidden at 3.9 s and shown at
    // about 4.1 s.
    game.StepSeconds(3.9);
    EXPECT_FALSE(Shown(offer(), "MainPanel/Nothank")) << "the decline waits 4 s";
    game.StepSeconds(0.2);
    EXPECT_TRUE(Shown(offer(), "MainPanel/Nothank"));

    // The trial skin is taken away after the offer has opened, so the video completes with nothing
    // left to grant.
    if (way == Way::NothingToGrant) balls.SetCurrentBallTrial(nullptr);
    if (way == Way::Decline) {
      ASSERT_TRUE(Press(offer(), "MainPanel/Nothank"));
    } else {
      ASSERT_TRUE(Press(offer(), "MainPanel/Ads"));
      if (way != Way::VideoUnavailable) WatchVideo(way != Way::VideoRefused);
    }
    if (way == Way::Granted) {
      EXPECT_TRUE(notice().IsShown());
      EXPECT_TRUE(answers.empty()) << "the caller waits for the notice";
      EXPECT_TRUE(Ball("Trial")->unlock().Value());
      EXPECT_EQ(balls.CurrentBallTrial(), nullptr);
      game.StepSeconds(3);
      EXPECT_FALSE(notice().IsShown());
    } else {
      EXPECT_FALSE(notice().IsShown());
      EXPECT_FALSE(Ball("Trial")->unlock().Value());
    }
    // The extra time would bring out a delayed or repeated answer before the count is checked.
    game.StepSeconds(5);
    ASSERT_EQ(answers.size(), 1u);
    // The caller gets true only when the video was refused or unavailable. Declining, having
    // nothing to grant and a granted skin all answer false.
    EXPECT_EQ(answers[0], way == Way::VideoRefused || way == Way::VideoUnavailable);
    EXPECT_FALSE(offer().IsShown());
    // The result of the press is ignored on purpose, since the closed offer may refuse it. Only
    // the number of answers matters.
    Press(offer(), "MainPanel/Nothank");
    EXPECT_EQ(answers.size(), 1u) << "a late press answers nobody again";
  }
}

TEST_F(ShopTest, TheNoticeClosesOnRealTimeAndAnswersEveryCallerOnce) {
  GameData::Instance().RecieveStraightSkin = true;
  int first = 0, second = 0;
  MessageBroker::Default().Publish(PopupNotifyReceiveBall::Message([&](bool) { ++first; }));
  game.scene().time().timeScale = 0;  // a stopped game clock must not keep it up
  game.StepSeconds(1);
  // The second message arrives 1 s after the first, while the first caller is still waiting. It
  // must not replace that caller: when the notice closes, both counters have to stand at 1.
  MessageBroker::Default().Publish(PopupNotifyReceiveBall::Message([&](bool) { ++second; }));
  game.StepSeconds(3);
  EXPECT_FALSE(notice().IsShown());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(GameData::Instance().RecieveStraightSkin);
}

TEST_F(ShopTest, ItemsSellForTheirPriceOrForVideos) {
  auto life = GameData::Instance().Life();
  auto magnet = GameData::Instance().Magnet();
  ASSERT_TRUE(life && magnet);
  OpenShop();
  ASSERT_TRUE(game.Click("PopupSelectedBall/Panel/ItemTab"));
  game.Step();
  EXPECT_FALSE(shop().ballsTabActive());
  EXPECT_FALSE(Shown(shop(), "Panel/Balls"));
  auto* lifeCell = game.scene().Find("PopupSelectedBall/Panel/Items/Life");
  auto* magnetCell = game.scene().Find("PopupSelectedBall/Panel/Items/Magnet");
  ASSERT_TRUE(lifeCell && magnetCell);

  struct Case {
    int coins;
    int left;
    int gained;
  };
  // Life costs 200 coins. With 199 nothing is sold, and 450 leaves 250 and adds one life, because
  // a press buys a single item even when the coins would cover two.
  for (const Case& c : {Case{199, 199, 0}, Case{450, 250, 1}}) {
    SCOPED_TRACE(c.coins);
    GameData::Instance().Coin().SetValue(c.coins);
    int before = life->Amount().Value();
    ASSERT_TRUE(game.Click("PopupSelectedBall/Panel/Items/Life/Coin"));
    EXPECT_EQ(GameData::Instance().Coin().Value(), c.left);
    EXPECT_EQ(life->Amount().Value(), before + c.gained);
    EXPECT_EQ(TextOf(shop(), "Panel/LifeCount/Count"), std::to_string(before + c.gained));
  }

  int magnets = magnet->Amount().Value();
  ASSERT_TRUE(game.Click("PopupSelectedBall/Panel/Items/Magnet/Ads"));
  WatchVideo(true);
  EXPECT_EQ(TextOf(shop(), "Panel/Items/Magnet/Ads/Count"), "1/2");
  EXPECT_EQ(magnet->Amount().Value(), magnets);
  ASSERT_TRUE(game.Click("PopupSelectedBall/Panel/Items/Magnet/Ads"));
  WatchVideo(true);
  // The second video adds the magnet and sets the counter back to 0/2, so the item can be earned
  // again. A skin's counter stays at its full value instead.
  EXPECT_EQ(TextOf(shop(), "Panel/Items/Magnet/Ads/Count"), "0/2");
  EXPECT_EQ(magnet->Amount().Value(), magnets + 1);
  EXPECT_EQ(TextOf(shop(), "Panel/MagnetCount/Count"), std::to_string(magnets + 1));
}

TEST_F(ShopTest, TheSkinPickupChoosesALockedSkinWithTheSeededGenerator) {
  // Builds a pickup from JSON and steps once before it is examined. With _oneSkin set the pickup
  // uses the skin named by _selectSkin, otherwise it draws one.
  auto pickup = [&](bool oneSkin, const char* skin) {
    nlohmann::json def = {{"name", "SkinPickup"},
                          {"components",
                           {{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.5}},
                            {{"type", "ItemSkin"}, {"_oneSkin", oneSkin}, {"_selectSkin", skin}}}}};
    GameObject* object = game.engine().resources().InstantiateJson(game.scene(), def, "pickup", nullptr, nullptr);
    game.Step();
    return object;
  };
  // With Pricey owned, VideoOnly and Trial are the only locked skins left to draw from.
  Ball("Pricey")->unlock().SetValue(true);
  GameObject* owned = pickup(true, "Main_ball_02");
  ASSERT_NE(owned, nullptr);
  EXPECT_FALSE(owned->activeSelf()) << "its one skin is owned already";

  GameObject* one = pickup(true, "Main_ball_03");
  EXPECT_EQ(one->GetComponent<ItemSkin>()->itemSkin(), Ball("VideoOnly"));

  std::map<std::string, int> drawn;
  for (int i = 0; i < 60; ++i) {
    GameObject* any = pickup(false, "Main_ball_01");
    auto skin = any->GetComponent<ItemSkin>()->itemSkin();
    ASSERT_NE(skin, nullptr);
    ++drawn[skin->name];
    game.scene().Destroy(*any);
  }
  // The size has to be checked before the lookups below, because operator[] on a map inserts a
  // missing name and would raise the count. An even draw gives about 30 of 60 to each skin, so a
  // bound of 15 leaves wide room.
  EXPECT_EQ(drawn.size(), 2u) << "only the locked skins";
  EXPECT_GT(drawn["VideoOnly"], 15);
  EXPECT_GT(drawn["Trial"], 15);
}

TEST_F(ShopTest, TheKeyHolderShowsOneSlotPerKeyId) {
  nlohmann::json slot = {{"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}},
                         {"children", {{{"name", "Count"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
  nlohmann::json def = {{"name", "Keys"},
                        {"components",
                         {{{"type", "Canvas"}},
                          {{"type", "ItemHolderUI"},
                           {"_item", {"Slot0", "Slot1", "Slot2"}},
                           {"_itemsSprite", {"Sprites/coin", "Sprites/star", "Sprites/spike"}}}}},
                        {"children", nlohmann::json::array()}};
  // The child names have to match the entries of _item, which is how the holder refers to its
  // slots.
  for (const char* name : {"Slot0", "Slot1", "Slot2"}) {
    nlohmann::json s = slot;
    s["name"] = name;
    def["children"].push_back(s);
  }
  GameObject* root = game.engine().resources().InstantiateJson(game.scene(), def, "keys", nullptr, nullptr);
  ASSERT_NE(root, nullptr);
  game.Step();
  // Also finds a slot that is switched off, which the checks for hidden slots depend on.
  auto slotImage = [&](int i) { return ResolveObjectPath(*root, "Slot" + std::to_string(i))->GetComponent<Image>(); };
  // The map is moved into a shared constant copy, so the message does not depend on the caller's
  // variable.
  auto publish = [](std::map<int, int> keys) {
    MessageBroker::Default().Publish(Player::MessageKey(std::make_shared<const std::map<int, int>>(std::move(keys))));
  };
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(slotImage(i)->gameObject().activeSelf());

  publish({{0, 2}, {2, 1}});
  EXPECT_TRUE(slotImage(0)->gameObject().activeSelf());
  EXPECT_EQ(slotImage(0)->sprite().path, "Sprites/coin");
  EXPECT_EQ(TextOf(*slotImage(0), "Count"), "x2");
  // Slots fill without gaps in the order of the key ids, while the sprite follows the id: key 2
  // takes slot 1 and shows the third sprite.
  EXPECT_EQ(slotImage(1)->sprite().path, "Sprites/spike");
  EXPECT_EQ(TextOf(*slotImage(1), "Count"), "x1");
  EXPECT_FALSE(slotImage(2)->gameObject().activeSelf());

  publish({{0, 1}, {1, 1}, {2, 1}, {3, 1}});  // more keys than slots: reported, unchanged
  // The refused map held one of key 0, so x2 shows that the first three keys were not applied
  // either.
  EXPECT_EQ(TextOf(*slotImage(0), "Count"), "x2");
  EXPECT_FALSE(slotImage(2)->gameObject().activeSelf());

  MessageBroker::Default().Publish(ReplayMessage{});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(slotImage(i)->gameObject().activeSelf());
}

}  // namespace
}  // namespace rb
