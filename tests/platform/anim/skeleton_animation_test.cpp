/*
 * Plays one fixture skeleton through SkeletonAnimation and checks the poses, events, loading and
 * drawing that result. Most tests build a component with Make, step it with Frames, which calls
 * Advance directly without a scene update, then read the pose or the log. Listeners write events
 * and completions into one shared log, so their order can be checked as well as their number. The
 * loading test goes through field reading, activation and RunUpdate instead, and the JSON test
 * needs no scene at all.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_json.h"
#include "platform/base/log.h"
#include "platform/render/offscreen_device.h"
#include "platform/render/render_system.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

// Whole numbers of frames give the times used below: 15 frames are 0.25 s and 60 are one loop of
// "bob".
constexpr double kFrame = 1.0 / 60;
// This folder's own fixtures.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

// Members are destroyed in reverse order, so logSub goes before the errors vector its sink writes
// to, and the scene goes before the resources it points at.
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  SkeletonAnimationTest() {
    scene.SetService(&resources);
    logSub = Log::AddCaptureSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
  }
  // Clears the scene while the logs and subscriptions still exist, since the component listeners
  // capture this fixture.
  ~SkeletonAnimationTest() override { scene.Clear(); }

  // The skeleton data is set first because animation names are looked up in it. The listeners
  // connect after SetAnimation and still receive the event at time 0, because that event fires in
  // the first Advance. An empty name leaves the component in its setup pose with nothing playing.
  SkeletonAnimation& Make(const std::string& animation = "", bool loop = true) {
    GameObject& o = scene.CreateObject("face");
    auto& s = o.AddComponent<SkeletonAnimation>();
    s.SetSkeletonData(resources.Record<SkeletonData>("Skeletons/test_face"), "Skeletons/test_face");
    if (!animation.empty()) s.SetAnimation(0, animation, loop);
    subs.push_back(s.onEvent().Connect([this](const AnimationEvent& e) { log.push_back("event:" + e.name); }));
    subs.push_back(s.onComplete().Connect([this](const std::string& a) { log.push_back("complete:" + a); }));
    return s;
  }
  static void Frames(SkeletonAnimation& s, int n) {
    for (int i = 0; i < n; ++i) s.Advance(kFrame);
  }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

  Resources resources{{kFixtures}};
  Scene scene;
  std::vector<std::string> log;
  std::vector<std::string> errors;
  std::vector<Subscription> subs;
  Subscription logSub;
};

TEST_F(SkeletonAnimationTest, PosesPartsAtATime) {
  SkeletonAnimation& s = Make("bob");
  Frames(s, 15);  // 0.25 s: halfway to the first body key
  const auto& body = s.pose().parts()[0];
  // Halfway to the key at 0.5 s, y is half of 0.4 and the x scale is halfway from 1 to 2.
  EXPECT_NEAR(body.position.y, 0.2f, 1e-4f);
  EXPECT_NEAR(body.scale.x, 1.5f, 1e-4f);
  const auto& eye = s.pose().parts()[1];
  EXPECT_NEAR(eye.rotation, 90 + 18.75f, 1e-3f);  // offsets add to the setup rotation
  EXPECT_EQ(eye.attachment, "open");
  Frames(s, 15);  // 0.5 s: inside the stepped key
  // The setup rotation of 90 plus an offset of 30.
  EXPECT_NEAR(s.pose().parts()[1].rotation, 120, 1e-3f);
  EXPECT_EQ(s.pose().parts()[1].attachment, "shut");
  EXPECT_EQ(s.pose().parts()[1].color, (Color{0, 0, 0, 1}));  // the setup colour until its first colour key
  // The child follows its parent: eye at (0.2, 0.1) under a body at y 0.4, scaled (2, 1).
  Vec2 eyeWorld = s.pose().world()[1].Apply({0, 0});
  // The parent's scale applies to the child's offset before the parent's position is added: x is
  // 0.2 * 2 = 0.4, y is 0.4 + 0.1 * 1 = 0.5.
  EXPECT_NEAR(eyeWorld.x, 0.4f, 1e-4f);
  EXPECT_NEAR(eyeWorld.y, 0.5f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, LoopingCompletesEveryLoopAndFiresEventsOncePerLoop) {
  SkeletonAnimation& s = Make("bob", true);
  Frames(s, 180);  // three loops of 1 s
  EXPECT_EQ(Count("complete:bob"), 3);
  EXPECT_EQ(Count("event:blink"), 3);
  // An event at 0 fires as each loop starts, the fourth beginning right at 3 s.
  EXPECT_EQ(Count("event:start"), 4);
  // Stops the test here if too little was logged, since the next lines index the first three
  // entries.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "event:start");
  EXPECT_EQ(log[1], "event:blink");
  EXPECT_EQ(log[2], "complete:bob");
  // One long step crosses several loops and still fires each of them.
  log.clear();
  // Runs from 3.0 s to 5.5 s. Loops end at 4 s and 5 s, giving two completions, while "blink"
  // falls within the first half second of a loop and so fires in three of them.
  s.Advance(2.5);
  EXPECT_EQ(Count("complete:bob"), 2);
  EXPECT_EQ(Count("event:blink"), 3);
}

TEST_F(SkeletonAnimationTest, NonLoopingCompletesOnceAndHoldsItsEnd) {
  SkeletonAnimation& s = Make("jump", false);
  // Two seconds, well past the end of the clip, so a second completion or a slide back to the
  // setup pose would show.
  Frames(s, 120);
  EXPECT_EQ(Count("complete:jump"), 1);
  EXPECT_EQ(Count("event:land"), 1);
  EXPECT_FLOAT_EQ(s.pose().parts()[0].position.y, 2);
  EXPECT_EQ(s.CurrentAnimationName(), "jump");
}

// Covers both ways to move on from an animation: one queued beforehand, and one started by a
// listener while the completion is still being reported. The second means that Advance must cope
// with its current animation being replaced in the middle of a step.
TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsAndListenersMaySwitch) {
  SkeletonAnimation& s = Make("jump", false);
  ASSERT_TRUE(s.AddAnimation(0, "bob", true, 0));
  Frames(s, 30);
  EXPECT_EQ(s.CurrentAnimationName(), "bob");
  EXPECT_EQ(Count("complete:jump"), 1);
  // A completion listener starts another animation.
  subs.push_back(s.onComplete().Connect([&](const std::string& a) {
    // The name check matters: without it, the end of "jump" would start "jump" again.
    if (a == "bob") s.SetAnimation(0, "jump", false);
  }));
  // One loop of "bob" is 60 frames. The extra frame makes sure its end is crossed despite
  // rounding.
  Frames(s, 61);
  EXPECT_EQ(s.CurrentAnimationName(), "jump");
}

TEST_F(SkeletonAnimationTest, SkinsChangeColoursAndAttachments) {
  SkeletonAnimation& s = Make();
  EXPECT_EQ(s.pose().parts()[0].attachment, "round");
  // A skin shows in the pose at once. No Advance is needed between SetSkin and the checks.
  ASSERT_TRUE(s.SetSkin("red"));
  EXPECT_EQ(s.pose().parts()[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(s.pose().parts()[0].attachment, "flat");
  // Looks the attachment up by skin, part index and name. The pose holds only the name, so this is
  // how the shapes behind "flat" are reached.
  const auto* shapes = SkeletonPose::ShapesOf(*s.data(), s.data()->FindSkin("red"), 0, "flat");
  ASSERT_NE(shapes, nullptr);
  EXPECT_EQ(shapes->front().type, ShapeType::RoundedBox);
  // Changing skin starts again from the setup values: the body returns to "round", so nothing of
  // "red" is left under "sleepy".
  ASSERT_TRUE(s.SetSkin("sleepy"));
  EXPECT_EQ(s.pose().parts()[0].attachment, "round");
  EXPECT_EQ(s.pose().parts()[1].attachment, "shut");
  ASSERT_TRUE(s.SetSkin("default"));
  EXPECT_EQ(s.pose().parts()[1].attachment, "open");
}

TEST_F(SkeletonAnimationTest, SetupPoseUndoesTheAnimationUntilTheNextStep) {
  SkeletonAnimation& s = Make("bob");
  Frames(s, 20);
  // Makes sure the animation has moved the body, or the reset below would prove nothing.
  ASSERT_NE(s.pose().parts()[0].position.y, 0);
  // Resets the pose but leaves the animation playing, so the single frame stepped below moves the
  // body again.
  s.SetToSetupPose();
  EXPECT_EQ(s.pose().parts()[0].position.y, 0);
  EXPECT_EQ(s.pose().parts()[1].rotation, 90);
  EXPECT_EQ(s.pose().parts()[1].position, (Vec2{0.2f, 0.1f}));
  Frames(s, 1);
  EXPECT_NE(s.pose().parts()[0].position.y, 0);
}

// A failed call returns false, logs one error and changes nothing. The errors arrive in call
// order, so index 0 belongs to SetAnimation and index 2 to SetSkin.
TEST_F(SkeletonAnimationTest, UnknownNamesAreLoggedAndWhatPlaysGoesOn) {
  SkeletonAnimation& s = Make("bob");
  EXPECT_FALSE(s.SetAnimation(0, "dance", true));
  EXPECT_FALSE(s.AddAnimation(0, "dance", true, 0));
  EXPECT_FALSE(s.SetSkin("blue"));
  EXPECT_EQ(s.CurrentAnimationName(), "bob");
  EXPECT_EQ(s.skin(), "");
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("dance"), std::string::npos);
  // The message names the skeleton as well as the animation, so a bad name can be traced to its
  // data.
  EXPECT_NE(errors[0].find("Skeletons/test_face"), std::string::npos);
  EXPECT_NE(errors[2].find("blue"), std::string::npos);
  Frames(s, 60);
  EXPECT_EQ(Count("complete:bob"), 1);
}

TEST_F(SkeletonAnimationTest, LoadsFromItsFieldsWhenAwake) {
  GameObject& o = scene.CreateObject("face");
  // The object is inactive before the component is added, so the component does not wake until its
  // fields have been read.
  o.SetActive(false);
  auto& s = o.AddComponent<SkeletonAnimation>();
  nlohmann::json fields = {{"_skeleton", "Skeletons/test_face"}, {"_skin", "red"}, {"_animation", "bob"},
                           {"_loop", false}, {"_timeScale", 2}, {"_sortingOrder", 4}};
  LoadContext ctx;
  std::vector<JsonError> loadErrors;
  ctx.errors = &loadErrors;
  ASSERT_TRUE(ReadFields(&s, FieldsOf<SkeletonAnimation>(), fields, ctx));
  // Activation is what loads the skeleton and applies the skin and animation named in the fields.
  o.SetActive(true);
  EXPECT_EQ(s.CurrentAnimationName(), "bob");
  EXPECT_EQ(s.pose().parts()[0].attachment, "flat");
  EXPECT_EQ(s.sortingOrder(), 4);
  // The time scale of 2 turns a step of 0.25 s into 0.5 s of animation.
  scene.time().deltaTime = 0.25;  // twice as fast: half of the 1 s clip
  scene.RunUpdate();
  EXPECT_NEAR(s.AnimationTime(), 0.5f, 1e-5f);

  // A missing file is reported and survived.
  GameObject& broken = scene.CreateObject("broken");
  broken.SetActive(false);
  auto& b = broken.AddComponent<SkeletonAnimation>();
  // Reading the fields succeeds even though the file is missing, because the path is only followed
  // on activation.
  ASSERT_TRUE(ReadFields(&b, FieldsOf<SkeletonAnimation>(), {{"_skeleton", "Skeletons/missing"}}, ctx));
  // Drops earlier messages so that the check below sees only what activation logs.
  errors.clear();
  broken.SetActive(true);
  EXPECT_FALSE(errors.empty());
  EXPECT_FALSE(b.SetAnimation(0, "bob", true));
  // An update without skeleton data must simply pass.
  scene.RunUpdate();
}

// Puts four separate mistakes in one record: an unknown parent, an unknown field, a skin for a
// part that does not exist and an unknown curve. Reading must go on after the first, since each
// has to be reported with its own path.
TEST(SkeletonJson, ErrorsNameTheirPlace) {
  auto j = nlohmann::json::parse(R"({
    "parts": [{"name": "a", "parent": "b"}, {"name": "c", "colour": "#fff"}],
    "skins": {"s": {"nobody": {"color": "#ff0000"}}},
    "animations": {"x": {"parts": {"a": [{"time": 0, "curve": "bouncy"}]}}}
  })");
  SkeletonData data;
  std::vector<JsonError> errors;
  LoadContext ctx;
  ctx.file = "Skeletons/bad.json";
  ctx.errors = &errors;
  EXPECT_FALSE(ReadRecord(j, data, ctx));
  std::vector<std::string> paths;
  for (auto& e : errors) paths.push_back(e.path);
  auto has = [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) != paths.end(); };
  // Prints the collected paths on failure, to show what was reported instead.
  EXPECT_TRUE(has("parts[0].parent")) << ::testing::PrintToString(paths);
  EXPECT_TRUE(has("parts[1].colour")) << ::testing::PrintToString(paths);
  EXPECT_TRUE(has("skins.s.nobody")) << ::testing::PrintToString(paths);
  EXPECT_TRUE(has("animations.x.parts.a[0].curve")) << ::testing::PrintToString(paths);
}


TEST_F(SkeletonAnimationTest, DrawsItsPartsTintedBySkinAndColour) {
  OffscreenDevice device(320, 180);
  RenderSystem system(scene, &device);
  scene.SetService(&system);
  SkeletonAnimation& s = Make();  // no camera: 18 px a unit, the origin in the middle
  ASSERT_TRUE(s.SetSkin("red"));
  system.Render(false);
  Color centre = device.ReadPixel(160, 90);
  EXPECT_NEAR(centre.r, 1, 0.02f);
  EXPECT_NEAR(centre.g, 0, 0.02f);
  s.SetColor({0.5f, 1, 1, 1});
  // Two units at 18 px each move the body 36 px, from x 160 to 196.
  s.transform().SetLocalPosition({2, 0, 0});
  system.Render(false);
  // The component's colour multiplies the skin's: red 1 * 0.5 = 0.5.
  EXPECT_NEAR(device.ReadPixel(196, 90).r, 0.5f, 0.02f);
  // The old place shows the background again, so the second frame does not draw over the first.
  EXPECT_NEAR(device.ReadPixel(160, 90).b, RenderSystem::kDefaultBackground.b, 0.02f);
  // The device and render system are locals and die before the fixture's scene, so the objects
  // must go while both still exist.
  scene.Clear();
}

}  // namespace
}  // namespace rb
