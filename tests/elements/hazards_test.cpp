/*
 * Plays the level hazards in a running game and checks what they do to a ball, an enemy or a rock.
 * Each test spawns templates through the ElementsTest fixture, lets frames or seconds pass, then
 * reads the damage and drops the fixture characters recorded, or which objects are still switched
 * on. Timing carries most of the checks: the waits are chosen to end just before or just after a
 * hazard changes state, so changing a delay or a speed in a template can break them. Tests that
 * loop over cases clear the scene or destroy the object between passes so that one case cannot
 * touch the next.
 */
#include <algorithm>

#include "core/message_broker.h"
#include "elements/bullet.h"
#include "elements/cannon.h"
#include "elements/ice_drop.h"
#include "elements_test.h"
#include "flow/contrast_outline.h"
#include "flow/level_messages.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "progress/assist_settings.h"

namespace rb {
namespace {

using HazardsTest = ElementsTest;

// damage lists the hits in order: {1} demands exactly one hit of 1, and {} demands none.
struct ContactCase {
  const char* hazard;
  const char* visitor;
  std::vector<int> damage;
  int drops;
};

TEST_F(HazardsTest, ContactHazardsActOnBallsAndEnemiesOnly) {
  const ContactCase cases[] = {
      {"Elements/Spike", "FixtureBall", {1}, 0},        {"Elements/Spike", "FixtureEnemy", {1}, 0},
      {"Elements/Spike", "FixtureRock", {}, 0},         {"Elements/BottomWater", "FixtureBall", {}, 1},
      {"Elements/BottomWater", "FixtureEnemy", {}, 1},  {"Elements/BottomWater", "FixtureRock", {}, 0},
      {"Elements/SurfaceWater", "FixtureBall", {}, 0},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(std::string(c.hazard) + " / " + c.visitor);
    // Every case spawns at the origin, so without a restart the earlier hazards would still
    // overlap the new visitor.
    Restart();
    ASSERT_TRUE(Spawn(c.hazard, {0, 0, 0}));
    FixtureCharacter* visitor = Ball({0, 0, 0}, c.visitor);
    ASSERT_TRUE(visitor);
    // Three frames of overlap must still give one hit or one drop, not one per frame.
    game_->Step(3);
    EXPECT_EQ(visitor->damage_, c.damage);
    EXPECT_EQ(visitor->drops_, c.drops);
  }
}

// The pit acts on the ball alone: one hit of 5 and the ball is switched off, while the enemy one
// unit away keeps its empty damage list and stays active.
TEST_F(HazardsTest, PitSwallowsTheBallAndTakesALife) {
  ASSERT_TRUE(Spawn("Elements/DeathBox", {0, 0, 0}));
  FixtureCharacter* ball = Ball({0, 0, 0});
  FixtureCharacter* enemy = Ball({1, 0, 0}, "FixtureEnemy");
  ASSERT_TRUE(ball && enemy);
  game_->Step(3);
  EXPECT_FALSE(ball->gameObject().activeSelf());
  EXPECT_EQ(ball->damage_, std::vector<int>{5});
  EXPECT_TRUE(enemy->damage_.empty());
  EXPECT_TRUE(enemy->gameObject().activeSelf());
}

class IceDropTest : public ElementsTest {
 protected:
  // An icicle over the ground; the ball passes under it and rolls on.
  IceDrop* DropOnce(const char* path) {
    // EXPECT is used because ASSERT returns void and cannot stand in a function with a result; a
    // failed spawn comes back as nullptr, which the callers assert on.
    EXPECT_TRUE(Spawn("Ground", {0, -4, 0}));
    GameObject* root = Spawn(path, {0, 0, 0});
    ball_ = Ball({0, -2, 0});
    if (!root || !ball_) return nullptr;
    game_->Step(3);
    MoveTo(*ball_, {6, -2, 0});
    return root->GetComponent<IceDrop>();
  }
  // Needs a child named Ice in the template, since the lookup is used unchecked.
  GameObject& Ice(IceDrop& drop) { return drop.transform().Find("Ice")->gameObject(); }
  // Set by DropOnce or by the test itself, and null until then.
  FixtureCharacter* ball_ = nullptr;
};

TEST_F(IceDropTest, FallsOnceWhenTheBallPassesUnderAndFades) {
  IceDrop* drop = DropOnce("Elements/IceDrop");
  ASSERT_TRUE(drop);
  GameObject& ice = Ice(*drop);
  EXPECT_EQ(drop->state(), IceDrop::State::Released);
  // With the trigger range off, the second pass below cannot start the fall over again.
  EXPECT_FALSE(drop->transform().Find("Range")->gameObject().GetComponent<Collider2D>()->enabled());
  game_->StepSeconds(0.5);
  EXPECT_EQ(drop->state(), IceDrop::State::Released) << "shaking before the fall";
  EXPECT_NEAR(ice.transform().position().y, 0, 0.01);

  // A second pass changes nothing.
  MoveTo(*ball_, {0, -2, 0});
  game_->Step(2);
  MoveTo(*ball_, {6, -2, 0});
  // About 0.83 s after the ball left (0.5 + 2 frames + 0.3) the shaking is over and the icicle is
  // on its way down.
  game_->StepSeconds(0.3);
  EXPECT_EQ(drop->state(), IceDrop::State::Falling);
  EXPECT_LT(ice.transform().position().y, 0);

  game_->StepSeconds(1.5);
  ASSERT_EQ(drop->state(), IceDrop::State::Landed);
  EXPECT_NEAR(ice.transform().position().y, -3, 0.1) << "resting on the ground";
  // Landed ice loses both its collider and its Hurt child, so it can no longer block or hurt a
  // ball while it fades.
  EXPECT_FALSE(ice.GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(ice.transform().Find("Hurt")->gameObject().activeSelf());
  game_->StepSeconds(1.1);
  EXPECT_FALSE(drop->gameObject().activeSelf());
  EXPECT_TRUE(ball_->damage_.empty());

  // Without ObjectInGamePlay the icicle stays gone when the ball revives.
  MessageBroker::Default().Publish(ReviveMessage(false));
  game_->Step();
  EXPECT_FALSE(drop->gameObject().activeSelf());
}

// The ball is left until its body sleeps, then the icicle is hung above it. Nothing moves the ball
// into range, so the trigger has to notice a sleeping body, and the whole fall may hurt it only
// once.
TEST_F(IceDropTest, HurtsABallResting) {
  EXPECT_TRUE(Spawn("Ground", {0, -4, 0}));
  ball_ = Ball({0, -3.1f, 0});
  ASSERT_TRUE(ball_);
  game_->StepSeconds(1.5);
  ASSERT_FALSE(ball_->GetComponent<Rigidbody2D>()->IsAwake()) << "the ball should be resting";
  GameObject* root = Spawn("Elements/IceDrop", {0, 0, 0});
  ASSERT_TRUE(root);
  game_->StepSeconds(3);
  EXPECT_EQ(ball_->damage_.size(), 1u) << "the icicle fell on the resting ball";
}

TEST_F(IceDropTest, HangsBackUpOnReviveWithObjectInGamePlay) {
  IceDrop* drop = DropOnce("RevivingIceDrop");
  ASSERT_TRUE(drop);
  // Covers the whole course of shaking, falling and fading, which the first test follows for about
  // 3.4 s (0.5 + 0.03 + 0.3 + 1.5 + 1.1).
  game_->StepSeconds(3.5);
  ASSERT_FALSE(drop->gameObject().activeSelf());

  MessageBroker::Default().Publish(ReviveMessage(false));
  game_->Step(2);
  // Reviving has to undo each change the fall made: position, collider, Hurt child and the faded
  // alpha. The ball's next pass then proves that the trigger range is back as well.
  GameObject& ice = Ice(*drop);
  EXPECT_TRUE(drop->gameObject().activeSelf());
  EXPECT_EQ(drop->state(), IceDrop::State::Hanging);
  EXPECT_NEAR(ice.transform().position().y, 0, 1e-3);
  EXPECT_TRUE(ice.GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(ice.transform().Find("Hurt")->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(ice.GetComponent<SpriteRenderer>()->color().a, 1);

  MoveTo(*ball_, {0, -2, 0});
  game_->Step(3);
  EXPECT_EQ(drop->state(), IceDrop::State::Released) << "armed again";
}

// Frames of 1/60 s and physics steps of 0.02 s: some frames run no step, and an
// icicle let go just before one must not count as landed while it still hangs.
TEST_F(IceDropTest, LetGoOnAnyFrameItFallsBeforeLanding) {
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    Restart();
    GameObject* root = Spawn("Elements/IceDrop", {0, 0, 0});
    ASSERT_TRUE(root);
    // Six frames last 0.1 s, exactly five physics steps, so the pattern of frames with and without
    // a step repeats after six. Starting after 1 to 6 frames therefore tries every phase.
    game_->Step(frame + 1);
    IceDrop* drop = root->GetComponent<IceDrop>();
    // Let go by a direct call, so no ball is needed.
    drop->ActiveIce();
    // Two frames last 0.033 s, longer than one 0.02 s step, so at least one physics step runs
    // whatever the phase.
    game_->Step(2);
    EXPECT_EQ(drop->state(), IceDrop::State::Falling);
  }
}

// Counts only bullets active in the hierarchy, because a cannon's spent bullets are switched off
// and kept for its later shots.
std::vector<Bullet*> Bullets(Scene& scene) {
  std::vector<Bullet*> live;
  for (Bullet* b : scene.FindAll<Bullet>())
    if (b->gameObject().activeInHierarchy()) live.push_back(b);
  return live;
}

TEST_F(HazardsTest, CannonFiresOneBulletPerSpawnPointOnItsPeriod) {
  GameObject* cannon = Spawn("CannonThree", {0, 0, 0});
  ASSERT_TRUE(cannon);
  game_->StepSeconds(0.9);
  EXPECT_TRUE(Bullets(scene()).empty());
  game_->StepSeconds(0.3);  // the period, then the shoot event of the animation
  std::vector<Bullet*> shot = Bullets(scene());
  ASSERT_EQ(shot.size(), 3u);
  std::vector<Vec3> start;
  for (Bullet* b : shot) start.push_back(b->transform().position());
  game_->StepSeconds(0.5);
  // Indexing shot with this table relies on the bullets being found in the order of the spawn
  // points.
  const Vec3 expected[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // Muzzle, Top, Back in list order
  for (std::size_t i = 0; i < shot.size(); ++i) {
    Vec3 moved = shot[i]->transform().position() - start[i];
    // Bullets fly 10 units per second, so 0.5 s gives 5 units; the 0.2 tolerance allows for about
    // one frame of travel (0.17).
    EXPECT_NEAR(moved.x, expected[i].x * 5, 0.2) << i;
    EXPECT_NEAR(moved.y, expected[i].y * 5, 0.2) << i;
  }
  // At 2.2 s the second volley is out and the first is still flying, hence 3 + 3 bullets.
  game_->StepSeconds(0.5);
  EXPECT_EQ(Bullets(scene()).size(), 6u);
}

// A spent bullet is fired again rather than built again, and flies as a new one: from
// its spawn point, in that point's direction, and it still hurts the ball.
TEST_F(HazardsTest, ACannonFiresItsSpentBulletsAgainAsNewOnes) {
  // Gives the bullets a view to leave; without one they would be spent much later.
  ASSERT_TRUE(Spawn("Camera", {0, 0, 0}));
  GameObject* cannon = Spawn("CannonThree", {0, 0, 0});
  ASSERT_TRUE(cannon);
  game_->StepSeconds(1.2);
  std::vector<Bullet*> first = Bullets(scene());
  ASSERT_EQ(first.size(), 3u);
  std::vector<Vec3> firstAt;  // new bullets, a tenth of a second after their shot
  for (Bullet* b : first) firstAt.push_back(b->transform().position());
  // Out of view, off a second later, spent a second after that: a later volley reuses them.
  std::vector<Bullet*> volley;
  for (int shot = 0; shot < 8 && volley.empty(); ++shot) {
    // Whole seconds added to 1.2 s look at each volley at the same moment after its shot, which
    // the 1e-4 position comparison below depends on.
    game_->StepSeconds(1.0);
    // A fresh bullet is about one unit from its spawn point, while one from the volley before has
    // flown some 10 units further, so a radius of 3 picks out the newest volley.
    for (Bullet* b : Bullets(scene()))
      if ((b->transform().position() - cannon->transform().position()).Length() < 3.0f) volley.push_back(b);
    // A volley led by a newly built bullet is dropped and the search goes on. Only the first
    // bullet is looked at here; the loop below checks each one. If eight tries find nothing, the
    // size check fails.
    if (!volley.empty() && std::find(first.begin(), first.end(), volley.front()) == first.end()) volley.clear();
  }
  ASSERT_EQ(volley.size(), 3u);
  std::vector<Vec3> start;
  for (Bullet* b : volley) {
    EXPECT_NE(std::find(first.begin(), first.end(), b), first.end()) << "fired again, not built";
    start.push_back(b->transform().position());
  }
  // Sorting by x, then y, compares the sets of positions whichever bullet left which point.
  auto sorted = [](std::vector<Vec3> v) {
    std::sort(v.begin(), v.end(), [](Vec3 a, Vec3 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return v;
  };
  std::vector<Vec3> now = sorted(start), then = sorted(firstAt);
  for (std::size_t i = 0; i < now.size(); ++i) {
    EXPECT_NEAR(now[i].x, then[i].x, 1e-4) << i;
    EXPECT_NEAR(now[i].y, then[i].y, 1e-4) << i;
    EXPECT_EQ(volley[i]->transform().parent(), nullptr) << "kept where a new one goes";
  }
  const Vec3 expected[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // Muzzle, Top, Back
  FixtureCharacter* ball = Ball({-3, 0, 0});
  ASSERT_TRUE(ball);
  // Long enough for 4 units of flight, which takes the muzzle's bullet to the ball at x = -3.
  game_->StepSeconds(0.4);
  for (std::size_t i = 0; i < volley.size(); ++i) {
    Vec3 moved = volley[i]->transform().position() - start[i];
    if (i == 0) {
      EXPECT_FALSE(volley[i]->gameObject().activeSelf()) << "the muzzle's bullet hit the ball";
      continue;
    }
    EXPECT_NEAR(moved.x, expected[i].x * 4, 0.2) << i;
    EXPECT_NEAR(moved.y, expected[i].y * 4, 0.2) << i;
  }
  EXPECT_EQ(ball->damage_, std::vector<int>{1});
}

TEST_F(HazardsTest, OnlyADestroyableCannonBreaksUnderTheBall) {
  for (bool destroyable : {false, true}) {
    SCOPED_TRACE(destroyable);
    Restart();
    GameObject* cannon = Spawn(destroyable ? "CannonDestroyable" : "Elements/Cannon", {0, 0, 0});
    FixtureCharacter* ball = Ball({0, 1.5f, 0});
    ASSERT_TRUE(cannon && ball);
    // At 6 units per second or more the ball covers the 1.5 units to the cannon in at most 0.25 s.
    // A half-second explosion begun in that time is still there at 0.5 s and gone at 1.0 s.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, -6});
    game_->StepSeconds(0.5);
    EXPECT_EQ(cannon->activeSelf(), !destroyable);
    EXPECT_EQ(scene().Find("Explosion") != nullptr, destroyable);
    EXPECT_TRUE(ball->damage_.empty());
    game_->StepSeconds(0.5);
    EXPECT_FALSE(scene().Find("Explosion")) << "the explosion lasts half a second";
    // Several firing periods, so the intact cannon is sure to have bullets out when the broken one
    // must have none.
    game_->StepSeconds(3);
    EXPECT_EQ(Bullets(scene()).empty(), destroyable) << "a broken cannon fires no more";
  }
}

TEST_F(HazardsTest, BulletHitsTheBallAndDies) {
  FixtureCharacter* ball = Ball({0, 0, 0});
  GameObject* bullet = Spawn("Elements/Bullet", {-2, 0, 0});
  ASSERT_TRUE(ball && bullet);
  bullet->GetComponent<Bullet>()->SetDirection(Direction::Right);
  // The handle turns false once the object is destroyed, so it can be tested when the raw pointer
  // may no longer be used.
  Handle<GameObject> alive = bullet->handle();
  // Two units at 10 units per second take at most 0.2 s. The hit switches the bullet off at once,
  // and its destruction follows later.
  game_->StepSeconds(0.3);
  EXPECT_EQ(ball->damage_, std::vector<int>{1});
  EXPECT_FALSE(bullet->activeSelf());
  game_->StepSeconds(1.1);
  EXPECT_FALSE(alive);
}

// A ball the physics has put to sleep is hurt like a moving one: a bullet moved by
// its transform and an icicle falling on it both reach it.
TEST_F(HazardsTest, HazardsReachABallAtRest) {
  FixtureCharacter* ball = Ball({0, 0, 0});
  ASSERT_TRUE(ball);
  game_->StepSeconds(1.5);
  ASSERT_FALSE(ball->GetComponent<Rigidbody2D>()->IsAwake()) << "the ball should be resting";
  GameObject* bullet = Spawn("Elements/Bullet", {-2, 0, 0});
  ASSERT_TRUE(bullet);
  bullet->GetComponent<Bullet>()->SetDirection(Direction::Right);
  game_->StepSeconds(0.4);
  EXPECT_EQ(ball->damage_, std::vector<int>{1});
}

// Out of view at about 0.14 s, the bullet is off a second later at 1.14 s and destroyed at 2.14 s.
// The checks at 1.2 s and 2.2 s fall just after these moments.
TEST_F(HazardsTest, BulletThatLeftTheViewSwitchesOffThenIsDestroyed) {
  ASSERT_TRUE(Spawn("Camera", {0, 0, 0}));
  GameObject* bullet = Spawn("Elements/Bullet", {8, 0, 0});
  ASSERT_TRUE(bullet);
  bullet->GetComponent<Bullet>()->SetDirection(Direction::Right);
  Handle<GameObject> alive = bullet->handle();
  game_->StepSeconds(0.2);  // out of view from about 0.14 s on
  EXPECT_TRUE(bullet->activeSelf());
  game_->StepSeconds(1.0);
  EXPECT_FALSE(bullet->activeSelf());
  EXPECT_TRUE(alive);
  game_->StepSeconds(1.0);
  EXPECT_FALSE(alive);
}

// No camera is spawned, so the bullet never enters a view and only the kUnseenSeconds limit can
// end it. It must outlast that limit and be gone 2.1 s later.
TEST_F(HazardsTest, BulletNeverSeenIsDestroyedInTheEnd) {
  GameObject* bullet = Spawn("Elements/Bullet", {0, 0, 0});
  ASSERT_TRUE(bullet);
  bullet->GetComponent<Bullet>()->SetDirection(Direction::Up);
  Handle<GameObject> alive = bullet->handle();
  game_->StepSeconds(Bullet::kUnseenSeconds);
  EXPECT_TRUE(alive);
  game_->StepSeconds(2.1);
  EXPECT_FALSE(alive);
}

// The ball and every hazard family carry an outline that shows only under high
// contrast and hugs the object where it is now.
TEST_F(HazardsTest, HighContrastOutlinesTheBallAndEveryHazardWhereItIs) {
  struct Case {
    const char* path;
    const char* part;  // the child that carries the outline, or ""
    std::size_t corners;
  };
  for (Case c : {Case{"Elements/Spike", "", 4}, Case{"Elements/Enemy", "", 4}, Case{"Elements/Bullet", "", 24},
                 Case{"Elements/IceDrop", "Ice", 3}, Case{"Elements/SurfaceWater", "", 4},
                 Case{"Elements/BottomWater", "Surface", 4}, Case{"Ball", "", 24}}) {
    SCOPED_TRACE(c.path);
    // The setting is global and the previous case left it on, so each case switches it off before
    // spawning.
    AssistSettings::HighContrast().SetValue(false);
    GameObject* object = Spawn(c.path, {5, 3, 0});
    ASSERT_NE(object, nullptr);
    GameObject* part = *c.part ? &object->transform().Find(c.part)->gameObject() : object;
    auto* outline = part->GetComponent<ContrastOutline>();
    ASSERT_NE(outline, nullptr);
    game_->Step(1);
    EXPECT_TRUE(outline->points().empty()) << "off by default";
    AssistSettings::HighContrast().SetValue(true);
    game_->Step(1);
    ASSERT_EQ(outline->points().size(), c.corners);
    Vec3 at = part->transform().position();
    // The object stands at (5, 3), about 5.8 from the origin, so an outline left in local
    // coordinates would fall outside the 2.5 radius.
    for (Vec2 p : outline->points()) EXPECT_LT(std::hypot(p.x - at.x, p.y - at.y), 2.5f);
    // The next case spawns at the same spot, so this object goes first and a frame passes.
    scene().Destroy(*object);
    game_->Step(1);
  }
}

}  // namespace
}  // namespace rb
