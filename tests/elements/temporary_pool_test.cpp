#include "elements/temporary_pool.h"

#include "elements/temporary_object.h"
#include "elements_test.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/tween/tween_animation.h"

namespace rb {
namespace {

// Shows what it is told to, as an element does.
class Shower : public Component {
 public:
  static void Describe(TypeBuilder<Shower>&) {}
  GameObject* Show(const char* path, Vec3 at, double seconds) {
    return ShowTemporary(*this, ResourcePath{path}, at, seconds);
  }
};

class TemporaryPoolTest : public ElementsTest {
 protected:
  TemporaryPoolTest() { shower_ = &scene().CreateObject("Shower").AddComponent<Shower>(); }
  Shower* shower_ = nullptr;
};

// A label shown again after its time comes back as a new one would: its template's
// text and scale, at the new place, and its rise starting over from there.
TEST_F(TemporaryPoolTest, AReusedLabelBehavesLikeANewOne) {
  GameObject* first = shower_->Show("Elements/CoinLabel", {0, 0, 0}, 1.5);
  ASSERT_TRUE(first);
  SetFirstText(*first, "+25");
  first->transform().SetLocalScale({3, 3, 1});
  game_->StepSeconds(1.6);
  EXPECT_FALSE(first->activeInHierarchy()) << "gone from the world after its time";

  GameObject* again = shower_->Show("Elements/CoinLabel", {4, 2, 0}, 1.5);
  ASSERT_EQ(again, first) << "the label is reused, not built again";
  GameObject* fresh = game_->Instantiate("Elements/CoinLabel", {4, 2, 0});
  ASSERT_TRUE(fresh && again->activeInHierarchy());
  EXPECT_EQ(again->GetComponent<TextRenderer>()->text(), "+1");
  EXPECT_EQ(again->transform().localScale().x, fresh->transform().localScale().x);
  for (int frame = 0; frame < 80; ++frame) {
    ASSERT_EQ(again->transform().position().y, fresh->transform().position().y) << "frame " << frame;
    game_->Step(1);
  }
  EXPECT_NEAR(again->transform().position().y, 2.8f, 1e-4);
}

// Labels prepared at start are what the first showings use: nothing is built then.
TEST_F(TemporaryPoolTest, PreparedLabelsAreShownWithoutBuilding) {
  // One more for each element that asks, up to the most asked for.
  for (int asked = 0; asked < 3; ++asked) PrepareTemporary(*shower_, ResourcePath{"Elements/CoinLabel"}, 2);
  auto& pool = TemporaryPool::Of(*shower_);
  EXPECT_EQ(pool.Waiting("Elements/CoinLabel"), 2);
  const std::size_t objects = scene().ObjectCount();
  GameObject* a = shower_->Show("Elements/CoinLabel", {0, 0, 0}, 1);
  GameObject* b = shower_->Show("Elements/CoinLabel", {1, 0, 0}, 1);
  ASSERT_TRUE(a && b && a != b);
  EXPECT_EQ(scene().ObjectCount(), objects);
  EXPECT_EQ(pool.Waiting("Elements/CoinLabel"), 0);
  // A prepared label's rise starts where it is shown.
  game_->StepSeconds(0.5);
  EXPECT_GT(b->transform().position().y, 0.3f);
  EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
  game_->StepSeconds(0.6);
  EXPECT_EQ(pool.Waiting("Elements/CoinLabel"), 2);
}

// A burst shown again comes back as a new one would: none of its last particles, the
// same series of new ones, and its puff's colour and growth starting over.
TEST_F(TemporaryPoolTest, AReusedBurstBehavesLikeANewOne) {
  GameObject* first = shower_->Show("Elements/Explosion", {0, 0, 0}, 0.5);
  ASSERT_TRUE(first);
  game_->Step(3);
  auto* particles = first->GetComponent<ParticleSystem>();
  ASSERT_TRUE(particles && particles->particleCount() > 0);
  auto* puff = first->transform().Find("Puff")->gameObject().GetComponent<SpriteRenderer>();
  ASSERT_TRUE(puff);
  puff->SetColor(Color::Black());
  game_->StepSeconds(0.6);

  GameObject* again = shower_->Show("Elements/Explosion", {3, 1, 0}, 0.5);
  ASSERT_EQ(again, first) << "the burst is reused, not built again";
  GameObject* fresh = game_->Instantiate("Elements/Explosion", {3, 1, 0});
  ASSERT_TRUE(fresh);
  auto* freshParticles = fresh->GetComponent<ParticleSystem>();
  Transform& puffAt = *again->transform().Find("Puff");
  Transform& freshPuffAt = *fresh->transform().Find("Puff");
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_EQ(puff->color(), freshPuffAt.gameObject().GetComponent<SpriteRenderer>()->color());
  for (int frame = 0; frame < 20; ++frame) {
    game_->Step(1);
    ASSERT_EQ(particles->particleCount(), freshParticles->particleCount()) << "frame " << frame;
    ASSERT_EQ(puffAt.localScale(), freshPuffAt.localScale()) << "frame " << frame;
  }
}

// What the pool cannot bring back as built (here a bullet) is destroyed after its
// time, as before; a level's pool and what it keeps go with the level.
TEST_F(TemporaryPoolTest, WhatCannotBeKeptIsDestroyed) {
  Handle<GameObject> shot = shower_->Show("Elements/Bullet", {0, 0, 0}, 0.5)->handle();
  game_->StepSeconds(0.6);
  EXPECT_FALSE(shot);

  GameObject& level = scene().CreateObject("Level");
  auto& inLevel = scene().CreateObject("Source", &level.transform()).AddComponent<Shower>();
  GameObject* label = inLevel.Show("Elements/CoinLabel", {0, 0, 0}, 5);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->transform().parent(), &level.transform());
  ASSERT_TRUE(level.transform().Find(TemporaryPool::kObjectName)) << "the level's pool lives in it";
  scene().Destroy(level);
  game_->Step(1);
  GameObject& next = scene().CreateObject("NextLevel");
  EXPECT_TRUE(scene().CreateObject("Source", &next.transform()).AddComponent<Shower>().Show("Elements/CoinLabel",
                                                                                             {0, 0, 0}, 1));
}

}  // namespace
}  // namespace rb
