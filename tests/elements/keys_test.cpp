#include <string>
#include <vector>

#include "ball/player.h"
#include "elements/box_lock.h"
#include "elements/chest_key.h"
#include "elements/coin.h"
#include "elements/door_lock.h"
#include "elements/key_box.h"
#include "elements_test.h"
#include "platform/base/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

namespace rb {
namespace {

class KeysTest : public ElementsTest {
 protected:
  // The real ball, without gravity so it stays where a test puts it.
  Player* RealBall(Vec3 position) {
    GameObject* ball = Spawn("Ball", position);
    if (!ball) return nullptr;
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    return ball->GetComponent<Player>();
  }
  // Puts the ball on `at`, lets the contact happen, then takes it far away again.
  void Touch(Player& ball, Vec3 at) {
    MoveTo(ball, at);
    game_->Step(3);
    MoveTo(ball, {-50, 0, 0});
    game_->Step(3);
  }
};

// Two keys of id 2 open two locks of id 2, one each, and a third stays shut; a key of
// id 1 opens none of them.
TEST_F(KeysTest, EachKeyOpensOneLockOfItsOwnId) {
  Player* ball = RealBall({-50, 0, 0});
  std::vector<GameObject*> locks;
  for (float x : {10.f, 20.f, 30.f}) locks.push_back(Spawn("BoxLockId2", {x, 0, 0}));
  GameObject* keyOne = Spawn("KeyId1", {0, 5, 0});
  ASSERT_TRUE(ball && keyOne && locks[0] && locks[1] && locks[2]);
  game_->Step(2);

  Touch(*ball, {0, 5, 0});
  for (GameObject* lock : locks) Touch(*ball, lock->transform().position());
  for (GameObject* lock : locks) EXPECT_TRUE(lock->activeSelf()) << "a key of id 1 opened a lock of id 2";

  for (float x : {0.f, 3.f}) {
    Spawn("KeyId2", {x, 10, 0});
    game_->Step(2);
    Touch(*ball, {x, 10, 0});
  }
  for (GameObject* lock : locks) Touch(*ball, lock->transform().position());
  EXPECT_FALSE(locks[0]->activeSelf());
  EXPECT_FALSE(locks[1]->activeSelf());
  EXPECT_TRUE(locks[2]->activeSelf()) << "two keys opened three locks";
  EXPECT_FALSE(locks[2]->GetComponent<BoxLock>()->isOpen());
}

// The goal key lets the locked goal door fire and adds nothing to the ordinary keys.
TEST_F(KeysTest, GoalKeyIsNotAnOrdinaryKey) {
  std::vector<std::string> errors;
  Subscription capture = Log::AddCaptureSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  Player* ball = RealBall({-50, 0, 0});
  GameObject* lock = Spawn("Elements/BoxLock", {10, 0, 0});  // id 0
  ASSERT_TRUE(ball && lock && Spawn("Elements/KeyGoal", {0, 0, 0}));
  game_->Step(2);
  EXPECT_TRUE(errors.empty()) << "the goal key needs no id: " << errors.front();
  Touch(*ball, {0, 0, 0});
  EXPECT_TRUE(ball->HasKeyWinPoint());
  bool hasKey = true;
  ball->CheckKey(-1, hasKey);
  EXPECT_FALSE(hasKey);
  Touch(*ball, {10, 0, 0});
  EXPECT_TRUE(lock->activeSelf());
}

// Released objects sit 0.4 apart, 1 above the box, and only become touchable after
// their 0.5 s punch. They were built with the box: opening it builds nothing.
TEST_F(KeysTest, ReleasedObjectsAppearSideBySideAndUntouchableDuringTheirPunch) {
  Player* ball = RealBall({-50, 0, 0});
  GameObject* lock = Spawn("Elements/BoxLock", {10, 0, 0});
  ASSERT_TRUE(ball && lock && Spawn("Elements/KeyBox", {0, 0, 0}));
  game_->Step(2);
  Touch(*ball, {0, 0, 0});
  EXPECT_EQ(scene().FindAll<Coin>().size(), 3u) << "built with the box, switched off";
  MoveTo(*ball, {10, 0, 0});
  game_->Step(2);
  ASSERT_FALSE(lock->activeSelf());
  EXPECT_EQ(scene().FindAll<Coin>().size(), 3u);

  std::vector<GameObject*> coins;
  for (GameObject* object : scene().Roots())
    if (object->name == "Coin" && object->activeSelf()) coins.push_back(object);
  ASSERT_EQ(coins.size(), 3u);
  for (std::size_t i = 0; i < coins.size(); ++i) {
    Vec3 p = coins[i]->transform().position();
    EXPECT_NEAR(p.x, 10 + 0.4f * static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    game_->Step(1);
    EXPECT_FALSE(coins[i]->GetComponent<Collider2D>()->enabled());
  }
  game_->StepSeconds(0.4);
  EXPECT_FALSE(coins[0]->GetComponent<Collider2D>()->enabled());
  game_->StepSeconds(0.2);
  for (GameObject* coin : coins) EXPECT_TRUE(coin->GetComponent<Collider2D>()->enabled());
}

// A chest of id 1 swaps its closed picture for the open one, stays in the level with its
// collider off, and releases its key 1 above it, which cannot be taken during the punch.
TEST_F(KeysTest, ChestOpensAndReleasesAKeyTakenOnlyAfterItsPunch) {
  Player* ball = RealBall({-50, 0, 0});
  GameObject* chest = Spawn("ChestReleasingKey", {10, 0, 0});
  ASSERT_TRUE(ball && chest);
  game_->Step(2);
  Transform* closed = chest->transform().Find("Closed");
  Transform* open = chest->transform().Find("Open");
  ASSERT_TRUE(closed && open);
  EXPECT_TRUE(closed->gameObject().activeSelf());
  EXPECT_FALSE(open->gameObject().activeSelf());

  ball->AddKey(2);
  Touch(*ball, {10, 0, 0});
  EXPECT_FALSE(chest->GetComponent<ChestKey>()->isOpen()) << "a key of id 2 opened a chest of id 1";

  ball->AddKey(1);
  Touch(*ball, {10, 0, 0});
  ASSERT_TRUE(chest->GetComponent<ChestKey>()->isOpen());
  EXPECT_TRUE(chest->activeSelf());
  EXPECT_FALSE(closed->gameObject().activeSelf());
  EXPECT_TRUE(open->gameObject().activeSelf());
  EXPECT_FALSE(chest->GetComponent<Collider2D>()->enabled());

  GameObject* released = nullptr;
  for (GameObject* object : scene().Roots())
    if (object->GetComponent<KeyBox>() && object->activeSelf()) released = object;
  ASSERT_TRUE(released);
  Vec3 at = released->transform().position();
  EXPECT_NEAR(at.x, 10, 1e-4f);
  EXPECT_NEAR(at.y, 1, 1e-4f);

  // Touch() took 6 frames (0.1 s) of the punch; the ball sits on the key for 0.3 s more.
  MoveTo(*ball, at);
  game_->StepSeconds(0.3);
  EXPECT_EQ(ball->keys().count(2) ? ball->keys().at(2) : 0, 1) << "taken during its punch";
  MoveTo(*ball, {-50, 0, 0});
  game_->StepSeconds(0.2);
  Touch(*ball, at);
  EXPECT_EQ(ball->keys().at(2), 2);
  EXPECT_EQ(ball->keys().count(1) ? ball->keys().at(1) : 0, 0) << "the chest used its key";
}

// A door lock of duration 1 slides its leaf 2.5 down in 1 second, solid meanwhile, and goes.
TEST_F(KeysTest, DoorLeafSlidesDownThenTheLockIsGone) {
  Player* ball = RealBall({-50, 0, 0});
  GameObject* door = Spawn("Elements/DoorLock", {10, 0, 0});
  ASSERT_TRUE(ball && door && Spawn("Elements/KeyBox", {0, 0, 0}));
  game_->Step(2);
  Touch(*ball, {0, 0, 0});
  MoveTo(*ball, {10, 0, 0});
  game_->Step(1);
  MoveTo(*ball, {-50, 0, 0});
  ASSERT_TRUE(door->GetComponent<BoxLock>()->isOpen());
  Transform* leaf = door->transform().Find("Door");
  ASSERT_TRUE(leaf);
  game_->StepSeconds(0.5);
  EXPECT_TRUE(door->activeSelf());
  EXPECT_LT(leaf->localPosition().y, -0.1f);
  game_->StepSeconds(0.6);
  EXPECT_FALSE(door->activeSelf());
  EXPECT_NEAR(leaf->localPosition().y, -2.5f, 1e-3f);
}

// A key id outside the picture list is reported where it was written; the picture stays.
TEST_F(KeysTest, KeyIdOutsideThePicturesKeepsTheTemplatePicture) {
  struct Case {
    const char* path;
    const char* picture;  // the renderer showing the key
  };
  for (Case c : {Case{"KeyIdOutOfRange", "."}, Case{"DoorLockIdOutOfRange", "Door/Key"}}) {
    SCOPED_TRACE(c.path);
    std::vector<std::string> errors;
    Subscription capture = Log::AddCaptureSink([&](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
    GameObject* object = Spawn(c.path, {0, 0, 0});
    ASSERT_TRUE(object);
    game_->Step(2);
    Transform* at = std::string(c.picture) == "." ? &object->transform() : object->transform().Find(c.picture);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->gameObject().GetComponent<SpriteRenderer>()->sprite(), "Sprites/Keys/key_0");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string(c.path) + ".json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("_keyId"), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace rb
