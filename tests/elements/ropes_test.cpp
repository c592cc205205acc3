#include "core/message_broker.h"
#include "elements/chain.h"
#include "flow/level_messages.h"
#include "elements/cut_mouse.h"
#include "elements/link.h"
#include "elements_test.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/physics/hinge_joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "sound/sound_manager.h"

namespace rb {
namespace {

class RopesTest : public ElementsTest {
 protected:
  // A box hung 2.8 units below a hook at (0, 3): seven links.
  void HangBox(const char* path = "Elements/RopeBox") {
    rope_ = Spawn(path, {0, 3, 0});
    ASSERT_TRUE(rope_);
    chain_ = rope_->GetComponent<Chain>();
    box_ = &rope_->transform().Find("Box")->gameObject();
    game_->Step(2);
    ASSERT_EQ(chain_->linkCount(), 7);
  }
  float BoxY() const { return box_->transform().position().y; }

  // One frame with a pointer event fed at its start, at a world point.
  void Pointer(InputEventKind kind, Vec2 world, InputDevice device) {
    Camera* camera = Camera::Main(scene());
    ASSERT_TRUE(camera);
    std::int64_t id = device == InputDevice::Touch ? 7 : kMousePointerId;
    game_->engine().input().BeginFrame();
    game_->engine().Feed(InputEvent::Pointer(kind, camera->WorldToScreenPoint(world), device, id));
    game_->engine().Frame(Time::kHeadlessFrame);
  }
  // A drag from one world point to another in `moves` frames, then the release.
  void Stroke(Vec2 from, Vec2 to, InputDevice device, int moves = 6) {
    Pointer(InputEventKind::PointerDown, from, device);
    for (int i = 1; i <= moves; ++i)
      Pointer(InputEventKind::PointerMove, from + (to - from) * (static_cast<float>(i) / moves), device);
    Pointer(InputEventKind::PointerUp, to, device);
  }

  GameObject* rope_ = nullptr;
  Chain* chain_ = nullptr;
  GameObject* box_ = nullptr;
};

TEST_F(RopesTest, ChainHoldsTheBoxOnHingedLinksWithItsSettings) {
  ASSERT_NO_FATAL_FAILURE(HangBox());
  for (int i = 0; i < chain_->linkCount(); ++i) {
    GameObject* link = chain_->link(i);
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->transform().IsChildOf(rope_->transform()));
    EXPECT_TRUE(link->GetComponent<Link>()->chain() == chain_);
    EXPECT_TRUE(link->GetComponent<HingeJoint2D>()->IsCreated());
    auto* rb = link->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    EXPECT_FLOAT_EQ(rb->angularDrag(), 0.05f);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 1);
  }
  EXPECT_EQ(chain_->link(6)->GetComponents<HingeJoint2D>().size(), 2u) << "the last link holds the box";
  EXPECT_FLOAT_EQ(chain_->settings().breakDistanceSqrt, 9);
  float start = BoxY();
  game_->StepSeconds(3);
  EXPECT_NEAR(BoxY(), start, 0.3f) << "the rope holds the box up";
}

TEST_F(RopesTest, ChainHangsFreeFromOneAnchor) {
  GameObject* rope = Spawn("Elements/Rope", {0, 3, 0});
  ASSERT_TRUE(rope);
  game_->StepSeconds(2);
  Chain* chain = rope->GetComponent<Chain>();
  ASSERT_EQ(chain->linkCount(), 8) << "3 units of 0.4";
  EXPECT_NEAR(chain->link(0)->transform().position().y, 2.8f, 0.1f) << "hangs from the hook";
  EXPECT_NEAR(chain->link(7)->transform().position().y, 0.2f, 0.2f);
}

TEST_F(RopesTest, CutAtALinkSnapsDropsTheBoxAndLeavesTheUpperHalfHanging) {
  GameObject* sound = Spawn("Sound/SoundManager");
  ASSERT_TRUE(sound && SoundManager::Instance());
  auto* effect = sound->transform().Find("Effect0")->gameObject().GetComponent<AudioSource>();
  ASSERT_NO_FATAL_FAILURE(HangBox());
  GameObject* upper = chain_->link(2);
  GameObject* cut = chain_->link(3);
  chain_->CutMe(*box_);
  chain_->CutMe(rope_->transform().Find("Hook")->gameObject());
  game_->Step(1);
  EXPECT_EQ(chain_->linkCount(), 7) << "what is not a link is not cut";
  EXPECT_FALSE(effect->clip());

  chain_->CutMe(*cut);
  game_->Step(1);
  EXPECT_EQ(chain_->linkCount(), 6);
  ASSERT_TRUE(effect->clip());
  EXPECT_EQ(effect->clip()->name(), "sfx_rope_snap");
  float start = BoxY();
  game_->StepSeconds(1);
  EXPECT_LT(BoxY(), start - 3) << "the box falls with the lower half";
  EXPECT_NEAR(upper->transform().position().y, 1.8f, 0.3f) << "the upper half still hangs";
}

// A revive puts the cut rope back whole with its box hanging from it, as the level
// began, and it can be cut again; a box put back in the air without its rope would
// fall at once and its drop could not be played again.
TEST_F(RopesTest, ReviveHangsTheBoxOnAWholeRopeAgain) {
  ASSERT_NO_FATAL_FAILURE(HangBox());
  float start = BoxY();
  chain_->CutMe(*chain_->link(3));
  game_->StepSeconds(1);
  ASSERT_LT(BoxY(), start - 3);
  MessageBroker::Default().Publish(ReviveMessage(true));
  game_->StepSeconds(1);
  ASSERT_EQ(chain_->linkCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(chain_->link(i)) << i;
  EXPECT_NEAR(BoxY(), start, 0.2f) << "the box hangs where it started";
  chain_->CutMe(*chain_->link(3));
  game_->StepSeconds(1);
  EXPECT_LT(BoxY(), start - 3) << "and drops again when cut";
}

// The platform on two ropes goes back up on both, whole.
TEST_F(RopesTest, ReviveHangsThePlatformOnBothRopesAgain) {
  GameObject* rig = Spawn("Elements/RopePlatform", {0, 3, 0});
  ASSERT_TRUE(rig);
  game_->Step(2);
  GameObject& platform = rig->transform().Find("Platform")->gameObject();
  float start = platform.transform().position().y;
  std::vector<Chain*> ropes;
  for (const char* name : {"RopeLeft", "RopeRight"})
    ropes.push_back(rig->transform().Find(name)->gameObject().GetComponent<Chain>());
  std::vector<int> built;
  for (Chain* rope : ropes) {
    built.push_back(rope->linkCount());
    rope->CutMe(*rope->link(2));
  }
  game_->StepSeconds(1);
  ASSERT_LT(platform.transform().position().y, start - 3);
  MessageBroker::Default().Publish(ReviveMessage(true));
  game_->StepSeconds(1);
  for (std::size_t i = 0; i < ropes.size(); ++i) EXPECT_EQ(ropes[i]->linkCount(), built[i]);
  EXPECT_NEAR(platform.transform().position().y, start, 0.2f);
}

TEST_F(RopesTest, LinkPulledPastBreakDistanceBreaks) {
  ASSERT_NO_FATAL_FAILURE(HangBox("FixtureRopeBoxFragile"));
  game_->StepSeconds(1);
  EXPECT_EQ(chain_->linkCount(), 7) << "hanging is not pulling past 0.5";
  box_->transform().SetPosition({3, -2, 0});
  game_->Step(3);
  EXPECT_LT(chain_->linkCount(), 7);
}

// A stroke over empty sky cuts nothing; one across the rope cuts it where it crossed,
// whether drawn with the mouse or a finger.
TEST_F(RopesTest, StrokeCutsTheLinkItCrosses) {
  for (InputDevice device : {InputDevice::Mouse, InputDevice::Touch}) {
    SCOPED_TRACE(device == InputDevice::Mouse ? "mouse" : "touch");
    Restart();
    ASSERT_TRUE(Spawn("Camera"));
    GameObject* cutter = Spawn("Elements/CutMouse");
    ASSERT_TRUE(cutter);
    ASSERT_NO_FATAL_FAILURE(HangBox());
    game_->StepSeconds(0.5);
    Stroke({-3, 4}, {3, 4}, device);
    EXPECT_EQ(chain_->linkCount(), 7);

    GameObject* crossed = chain_->link(3);
    float y = crossed->transform().position().y;
    Stroke({-2, y}, {2, y}, device);
    game_->Step(1);
    EXPECT_EQ(chain_->linkCount(), 6);
    for (int i = 0; i < chain_->linkCount(); ++i) EXPECT_NE(chain_->link(i), crossed);
    EXPECT_FALSE(cutter->GetComponent<CutMouse>()->cutOn);
    EXPECT_GT(cutter->GetComponent<LineRenderer>()->positionCount(), 1) << "the stroke is drawn";
    game_->StepSeconds(0.5);
    EXPECT_EQ(cutter->GetComponent<LineRenderer>()->positionCount(), 0) << "and fades";
  }
}

// A quick flick moves and lets go within one frame; the stretch it moved in that
// frame still cuts.
TEST_F(RopesTest, FlickReleasedInTheFrameItCrossesStillCuts) {
  ASSERT_TRUE(Spawn("Camera"));
  ASSERT_TRUE(Spawn("Elements/CutMouse"));
  ASSERT_NO_FATAL_FAILURE(HangBox());
  game_->StepSeconds(0.5);
  float y = chain_->link(3)->transform().position().y;
  Pointer(InputEventKind::PointerDown, {-2, y}, InputDevice::Mouse);
  Camera* camera = Camera::Main(scene());
  game_->engine().input().BeginFrame();
  game_->engine().Feed(InputEvent::Pointer(InputEventKind::PointerMove, camera->WorldToScreenPoint({2, y})));
  game_->engine().Feed(InputEvent::Pointer(InputEventKind::PointerUp, camera->WorldToScreenPoint({2, y})));
  game_->engine().Frame(Time::kHeadlessFrame);
  game_->Step(1);
  EXPECT_EQ(chain_->linkCount(), 6);
}

// A chain that cannot be built says which chain and why, makes no links and the game goes on.
TEST_F(RopesTest, BrokenChainsAreReportedAndMakeNoLinks) {
  const std::pair<const char*, const char*> cases[] = {
      {"FixtureChainNoAnchor", "_anchorA is not set"},
      {"FixtureChainTooShort", "too close"},
      {"FixtureChainBadLink", "\"FixtureLinkWithoutBody\" has no Rigidbody2D"},
  };
  for (auto [path, problem] : cases) {
    SCOPED_TRACE(path);
    Restart();
    std::vector<std::string> errors;
    Subscription capture = Log::AddCaptureSink([&](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
    GameObject* chain = Spawn(path);
    ASSERT_TRUE(chain);
    game_->Step(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("Chain \"") + path + "\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(problem), std::string::npos) << errors[0];
    EXPECT_EQ(chain->GetComponent<Chain>()->linkCount(), 0);
    EXPECT_TRUE(scene().FindAll<Link>().empty());
  }
}

// Nothing of a destroyed map drives, breaks or cuts: the chains, the cart and the
// gate go with it while the stroke and the frames go on.
TEST_F(RopesTest, NothingOfADestroyedMapFires) {
  ASSERT_TRUE(Spawn("Camera"));
  ASSERT_TRUE(Spawn("Elements/CutMouse"));
  GameObject* map = &scene().CreateObject("Map");
  auto* resources = scene().Service<Resources>();
  for (const char* path : {"Elements/RopeBox", "Elements/RopePlatform", "Elements/WheelCart", "Elements/HingeGate"})
    ASSERT_TRUE(resources->Instantiate(scene(), path, Vec3{0, 3, 0}, std::nullopt, &map->transform())) << path;
  game_->Step(5);
  ASSERT_FALSE(scene().FindAll<Link>().empty());
  scene().Destroy(*map);
  Pointer(InputEventKind::PointerDown, {-3, 1}, InputDevice::Mouse);
  Pointer(InputEventKind::PointerMove, {3, 1}, InputDevice::Mouse);
  game_->StepSeconds(1);
  EXPECT_TRUE(scene().FindAll<Link>().empty());
  EXPECT_TRUE(scene().FindAll<Chain>().empty());
  EXPECT_TRUE(scene().FindAll<HingeJoint2D>().empty());
}

// Destroying the box alone leaves the rope hanging from its hook, and cutting it
// afterwards still works.
TEST_F(RopesTest, RopeOutlivesTheBoxItHeld) {
  ASSERT_NO_FATAL_FAILURE(HangBox());
  scene().Destroy(*box_);
  game_->StepSeconds(1);
  ASSERT_EQ(chain_->linkCount(), 7);
  chain_->CutMe(*chain_->link(0));
  game_->StepSeconds(1);
  EXPECT_EQ(chain_->linkCount(), 6);
}

}  // namespace
}  // namespace rb
