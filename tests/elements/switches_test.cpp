#include <string>
#include <string_view>
#include <vector>

#include "core/message_broker.h"
#include "elements/door_remoted.h"
#include "elements/door_remoted_3.h"
#include "elements/i_object_remoted.h"
#include "elements/remote.h"
#include "elements/remote_button.h"
#include "elements/slider_joint_2d_controller.h"
#include "elements_test.h"
#include "flow/canvas_controller.h"
#include "flow/fixed_button.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/slider_joint_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_engine.h"

namespace rb {
namespace {

// A device that only writes down the commands it is sent.
class FixtureRemoted : public Component, public IObjectRemoted {
 public:
  static void Describe(TypeBuilder<FixtureRemoted>&) {}
  void DoRemote(RemoteState state) override { got.push_back(state); }
  // The commands with repeats of the same one folded (a first stay re-sends the press).
  std::vector<RemoteState> Changes() const {
    std::vector<RemoteState> out;
    for (RemoteState s : got)
      if (out.empty() || out.back() != s) out.push_back(s);
    return out;
  }
  std::vector<RemoteState> got;
};

constexpr RemoteState S1 = RemoteState::State1;
constexpr RemoteState S2 = RemoteState::State2;

Vec3 At(GameObject& object) { return object.transform().position(); }
GameObject& Child(GameObject& parent, const char* name) { return parent.transform().Find(name)->gameObject(); }

class SwitchesTest : public ElementsTest {
 protected:
  SwitchesTest() { ComponentRegistry::Instance().Register<FixtureRemoted>("FixtureRemoted"); }
  void Revive() {
    MessageBroker::Default().Publish(ReviveMessage(false));
    game_->Step(2);
  }
};

class LeverTest : public SwitchesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Spawn("Controls"));
    devices_ = Spawn("LeverDoors");
    ball_ = Spawn("FixtureBall", {-4, 0, 0});
    ASSERT_TRUE(devices_ && ball_);
    lever_ = Child(*devices_, "Lever").GetComponent<Remote>();
    door_ = &Child(*devices_, "Door");
    game_->Step(2);
    use_ = CanvasController::Singleton()->BtnUse();
  }
  void EnterZone() {
    ball_->transform().SetPosition({0, 0.5f, 0});
    game_->Step(2);
  }
  void LeaveZone() {
    ball_->transform().SetPosition({-4, 0, 0});
    game_->Step(2);
  }
  void Press() {
    use_->PointerDown();
    use_->PointerUp();
  }
  bool Shows(const char* picture) { return Child(lever_->gameObject(), picture).activeSelf(); }

  GameObject* devices_ = nullptr;
  GameObject* ball_ = nullptr;
  GameObject* door_ = nullptr;
  Remote* lever_ = nullptr;
  FixedButton* use_ = nullptr;
};

// First use sends State1 (door up to _pos2), second State2 (back to _pos1); the
// pictures follow the command the next use will send.
TEST_F(LeverTest, FirstAndSecondUseDriveAPos1DoorThereAndBack) {
  EXPECT_TRUE(Shows("Handle1"));
  EXPECT_FALSE(Shows("Handle2"));
  EXPECT_FLOAT_EQ(At(*door_).y, 1.5f) << "a Pos1 door starts at _pos1";
  EnterZone();
  ASSERT_TRUE(use_->gameObject().activeSelf());
  Press();
  EXPECT_EQ(lever_->state(), S2);
  EXPECT_FALSE(Shows("Handle1"));
  EXPECT_TRUE(Shows("Handle2"));
  game_->StepSeconds(2.1);
  EXPECT_NEAR(At(*door_).y, 5.5f, 1e-3f);
  Press();
  EXPECT_TRUE(Shows("Handle1"));
  game_->StepSeconds(2.1);
  EXPECT_NEAR(At(*door_).y, 1.5f, 1e-3f);
}

TEST_F(LeverTest, LeavingTheZoneTakesTheButtonAway) {
  EnterZone();
  LeaveZone();
  EXPECT_FALSE(use_->gameObject().activeSelf());
  EXPECT_TRUE(use_->onDown.empty());
  Press();
  game_->StepSeconds(1);
  EXPECT_EQ(lever_->state(), S1);
  EXPECT_FLOAT_EQ(At(*door_).y, 1.5f);
}

// Revive puts the lever back on its first picture and command, and the Pos1 door
// back at _pos1 even in the middle of a move.
TEST_F(LeverTest, ReviveResetsTheLeverAndStopsTheDoorAtItsStart) {
  EnterZone();
  Press();
  game_->StepSeconds(1);
  Revive();
  EXPECT_EQ(lever_->state(), S1);
  EXPECT_TRUE(Shows("Handle1"));
  EXPECT_FALSE(Shows("Handle2"));
  game_->StepSeconds(2);
  EXPECT_FLOAT_EQ(At(*door_).y, 1.5f) << "the move that was running must not carry the door off";
  Press();
  game_->StepSeconds(2.1);
  EXPECT_NEAR(At(*door_).y, 5.5f, 1e-3f) << "the next use sends the starting command again";
}

// Nothing of a removed lever and its doors runs on: no tweens, no button.
TEST_F(LeverTest, DestroyedDevicesLeaveNothingRunning) {
  EnterZone();
  Press();
  game_->Step(5);
  ASSERT_GT(TweenEngine::Of(scene())->Count(), 0u);
  scene().Destroy(*devices_);
  game_->Step(2);
  EXPECT_EQ(TweenEngine::Of(scene())->Count(), 0u);
  EXPECT_TRUE(use_->onDown.empty());
  Press();
  game_->Step(2);
}

// A device list entry without a device is reported against the lever and skipped;
// a lever wired through `_remoteds` alone finds its doors there.
TEST_F(SwitchesTest, LeverDeviceListsSkipWhatIsNoDevice) {
  std::vector<std::string> errors;
  Subscription capture = Log::AddCaptureSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  GameObject* fixture = Spawn("LeverMixedDevices");
  ASSERT_TRUE(fixture);
  game_->Step(1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Lever\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("../Plain"), std::string::npos) << errors[0];
  Child(*fixture, "Lever").GetComponent<Remote>()->UseRemote();
  EXPECT_EQ(Child(*fixture, "Spy").GetComponent<FixtureRemoted>()->got, (std::vector{S1}));
  Child(*fixture, "LeverByDoors").GetComponent<Remote>()->UseRemote();
  game_->StepSeconds(1.1);
  EXPECT_NEAR(At(Child(*fixture, "Door")).y, 2, 1e-3f);
}

class DoorTest : public SwitchesTest {};

// A full travel lasts _duration whatever its length, and a command in the middle of
// a move only takes the time of the distance left.
TEST_F(DoorTest, MovesLastTheDistanceLeftAtFullTravelSpeed) {
  GameObject* devices = Spawn("LeverDoors");
  ASSERT_TRUE(devices);
  GameObject& door = Child(*devices, "Door");
  auto* d = door.GetComponent<DoorRemoted>();
  game_->Step(1);
  EXPECT_FLOAT_EQ(d->verlocity(), 2) << "4 units in 2 seconds";
  d->DoRemote(S1);
  game_->StepSeconds(1);
  EXPECT_NEAR(At(door).y, 3.5f, 0.05f) << "halfway after half the duration";
  d->DoRemote(S2);
  game_->StepSeconds(0.9);
  EXPECT_GT(At(door).y, 1.6f);
  game_->StepSeconds(0.15);
  EXPECT_NEAR(At(door).y, 1.5f, 1e-3f) << "back in the second the two units take";
}

// A self-moving door ignores every command; a one-way trip is made again after a revive.
TEST_F(DoorTest, AutoMovingDoorIgnoresSwitchesAndRestartsOnRevive) {
  GameObject* door = Spawn("AutoDoor");
  ASSERT_TRUE(door);
  auto* d = door->GetComponent<DoorRemoted>();
  game_->Step(1);
  d->DoRemote(S2);
  game_->StepSeconds(2.1);
  EXPECT_NEAR(At(*door).x, 4, 1e-3f);
  EXPECT_EQ(d->state(), ObjectRemoted::State::Pos2);
  d->DoRemote(S2);
  game_->StepSeconds(1);
  EXPECT_NEAR(At(*door).x, 4, 1e-3f);
  Revive();
  EXPECT_EQ(d->state(), ObjectRemoted::State::Pos1);
  game_->StepSeconds(2.1);
  EXPECT_NEAR(At(*door).x, 4, 1e-3f);
}

// A door closing on the ball goes back up instead of pressing it into the ground;
// the next command closes it once the ball has gone.
TEST_F(DoorTest, ClosingDoorOpensAgainOverTheBall) {
  GameObject* fixture = Spawn("DoorOverGround");
  GameObject* ball = Spawn("Ball", {0, 0.5f, 0});
  ASSERT_TRUE(fixture && ball);
  GameObject& door = Child(*fixture, "Door");
  auto* d = door.GetComponent<DoorRemoted>();
  game_->Step(10);
  d->DoRemote(S2);
  game_->StepSeconds(2);
  EXPECT_NEAR(At(door).y, 4.5f, 1e-3f) << "back at the end it came from";
  EXPECT_GT(At(*ball).y, 0.45f) << "the ball is not pushed into the ground";
  ball->transform().SetPosition({-4, 0.5f, 0});
  game_->Step(5);
  d->DoRemote(S2);
  game_->StepSeconds(1.1);
  EXPECT_NEAR(At(door).y, 1.5f, 1e-3f);
}

// State1 sends a sliding door to _pos2 but turns the leaves to position 1.
TEST_F(DoorTest, TheTwoDoorsReadTheCommandsInOppositeSenses) {
  struct Case {
    RemoteState sent;
    float doorY;
    float leaf1, leaf2;
  };
  for (Case c : {Case{S1, 5.5f, 90, 90}, Case{S2, 1.5f, 0, 180}}) {
    SCOPED_TRACE(static_cast<int>(c.sent));
    Restart();
    GameObject* devices = Spawn("LeverDoors");
    ASSERT_TRUE(devices);
    GameObject& door = Child(*devices, "Door");
    GameObject& gate = Child(*devices, "Gate");
    game_->Step(1);
    if (c.sent == S2) {
      door.transform().SetPosition({6, 3, 0});
      gate.GetComponent<DoorRemoted_3>()->MoveState1();
      game_->StepSeconds(1);
    }
    door.GetComponent<DoorRemoted>()->DoRemote(c.sent);
    gate.GetComponent<DoorRemoted_3>()->DoRemote(c.sent);
    game_->StepSeconds(2.1);
    EXPECT_NEAR(At(door).y, c.doorY, 1e-3f);
    EXPECT_NEAR(Child(gate, "Part1").transform().localEulerAngles().z, c.leaf1, 1e-3f);
    EXPECT_NEAR(Child(gate, "Part2").transform().localEulerAngles().z, c.leaf2, 1e-3f);
  }
}

class PlateTest : public SwitchesTest {
 protected:
  void SetUp() override {
    GameObject* fixture = Spawn("PlateSpy");
    ASSERT_TRUE(fixture);
    plate_ = &Child(*fixture, "Plate");
    spy_ = Child(*fixture, "Spy").GetComponent<FixtureRemoted>();
    game_->Step(2);
  }
  Vec2 PictureSize() { return Child(*plate_, "Plate").GetComponent<SpriteRenderer>()->size(); }

  GameObject* plate_ = nullptr;
  FixtureRemoted* spy_ = nullptr;
};

// The ball presses, a box joins, the ball leaves first: the release goes out at the
// ball's exit and the box presses again on its next step there.
TEST_F(PlateTest, BallThenBoxWithTheBallLeavingFirst) {
  GameObject* ball = Spawn("FixtureBall", {-0.4f, 0.45f, 0});
  game_->Step(2);
  EXPECT_EQ(spy_->Changes(), (std::vector{S1}));
  game_->StepSeconds(0.5);
  EXPECT_NEAR(PictureSize().y, 0.2f, 1e-3f);
  GameObject* box = Spawn("WoodBox", {0.5f, 0.5f, 0});
  game_->Step(2);
  EXPECT_EQ(spy_->Changes(), (std::vector{S1})) << "a second body does not release";
  std::size_t before = spy_->got.size();
  ball->transform().SetPosition({-5, 0, 0});
  for (int frame = 0; frame < 3 && spy_->got.size() == before; ++frame) game_->Step(1);
  ASSERT_EQ(spy_->got.size(), before + 1);
  EXPECT_EQ(spy_->got.back(), S2) << "released at the ball's exit";
  game_->Step(2);
  EXPECT_EQ(spy_->Changes(), (std::vector{S1, S2, S1}));
  EXPECT_TRUE(plate_->GetComponent<RemoteButton>()->pressed());
  box->transform().SetPosition({5, -5, 0});
  game_->StepSeconds(0.5);
  EXPECT_EQ(spy_->Changes(), (std::vector{S1, S2, S1, S2}));
  EXPECT_NEAR(PictureSize().y, 0.5f, 1e-3f);
}

// Only dynamic bodies press; one that stops being dynamic on the plate still
// releases it when it goes.
TEST_F(PlateTest, OnlyDynamicBodiesPressAndTheyAlwaysRelease) {
  GameObject* wall = Spawn("Wall", {0, 0.3f, 0});
  game_->Step(2);
  EXPECT_TRUE(spy_->got.empty()) << "a static collider does not press";
  scene().Destroy(*wall);
  game_->Step(1);
  GameObject* box = Spawn("WoodBox", {0, 0.5f, 0});
  game_->Step(2);
  ASSERT_EQ(spy_->Changes(), (std::vector{S1}));
  box->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  box->transform().SetPosition({5, -5, 0});
  game_->Step(3);
  EXPECT_EQ(spy_->Changes(), (std::vector{S1, S2}));
  EXPECT_FALSE(plate_->GetComponent<RemoteButton>()->pressed());
}

// The ball's wide sensors (danger, magnet reach) are not the ball: only its body presses.
TEST_F(PlateTest, TheBallsSensorsDoNotPressThePlate) {
  GameObject* ball = Spawn("Ball", {-1.4f, 0.5f, 0});
  ASSERT_TRUE(ball);
  ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  game_->Step(3);
  EXPECT_TRUE(spy_->got.empty()) << "pressed from 0.5 units away";
  ball->transform().SetPosition({-0.4f, 0.5f, 0});
  game_->Step(3);
  EXPECT_EQ(spy_->Changes(), (std::vector{S1}));
}

// A body that stays on the plate through a revive has its press said again, so a
// door the revive put back opens once more.
TEST_F(PlateTest, ReviveWithABodyStillOnThePlateRepeatsThePress) {
  Spawn("WoodBox", {0, 0.5f, 0});
  game_->Step(2);
  ASSERT_EQ(spy_->Changes(), (std::vector{S1}));
  std::size_t before = spy_->got.size();
  Revive();
  ASSERT_EQ(spy_->got.size(), before + 1);
  EXPECT_EQ(spy_->got.back(), S1);
}

class SliderTest : public SwitchesTest {
 protected:
  SliderJoint2dController* Load(const char* path, GameObject*& object) {
    object = Spawn(path, {0, 0, 0});
    if (!object) return nullptr;
    game_->Step(1);
    return object->GetComponent<SliderJoint2dController>();
  }
};

// A self-driven slider turns round exactly at its ends (x <= _pos2.x, x >= _pos1.x)
// and keeps its speed in between; positive runs towards _pos2.
TEST_F(SliderTest, SelfDrivenSliderReversesAtItsExactEnds) {
  GameObject* object = nullptr;
  auto* slider = Load("SelfSlider", object);
  ASSERT_TRUE(slider);
  auto* body = object->GetComponent<Rigidbody2D>();
  struct Case {
    float x;
    float speed;
  };
  for (Case c : {Case{-2.0f, -2}, Case{0, -2}, Case{2.0f, 2}, Case{1.99f, 2}, Case{-1.99f, 2}, Case{-2.01f, -2}}) {
    SCOPED_TRACE(c.x);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    object->transform().SetPosition({c.x, 0, 0});
    game_->Step(1);
    EXPECT_FLOAT_EQ(slider->speed(), c.speed);
  }
}

// Left to itself the platform really runs from end to end and back.
TEST_F(SliderTest, SelfDrivenPlatformTravelsBetweenItsEnds) {
  GameObject* object = nullptr;
  ASSERT_TRUE(Load("SelfSlider", object));
  float lo = 0, hi = 0;
  int turns = 0;
  float last = At(*object).x, direction = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    game_->Step(1);
    float x = At(*object).x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    float d = x - last;
    if (std::abs(d) > 1e-4f) {
      if (direction * d < 0) ++turns;
      direction = d;
    }
    last = x;
  }
  EXPECT_LT(lo, -1.9f);
  EXPECT_GT(hi, 1.9f);
  EXPECT_GE(turns, 2);
}

// A switch-driven slider holds each command's direction, past its ends, until the next one.
TEST_F(SliderTest, SwitchDrivenSliderFollowsCommandsOnly) {
  GameObject* object = nullptr;
  auto* slider = Load("SwitchedSlider", object);
  ASSERT_TRUE(slider);
  auto* joint = object->GetComponent<SliderJoint2D>();
  EXPECT_FLOAT_EQ(slider->speed(), -2) << "Pos1 starts towards _pos1";
  EXPECT_TRUE(joint->useMotor());
  game_->StepSeconds(3);
  EXPECT_NEAR(At(*object).x, 2.2f, 0.05f) << "it runs on to the joint's limit, past _pos1";
  EXPECT_FLOAT_EQ(slider->speed(), -2);
  slider->DoRemote(S2);
  game_->StepSeconds(3);
  EXPECT_NEAR(At(*object).x, -2.2f, 0.05f);
}

// The device gallery opens as a scene and its first lever opens its door for the real ball.
TEST_F(SwitchesTest, GalleryLeverOpensItsDoor) {
  ASSERT_TRUE(game_->LoadScene("Galleries/Devices"));
  game_->Step(2);
  GameObject* ball = scene().Find("Devices/Ball");
  GameObject* door = scene().Find("Devices/Devices/SlideDoor1");
  ASSERT_TRUE(ball && door);
  ball->transform().SetPosition({2, 0.6f, 0});
  game_->Step(3);
  FixedButton* use = CanvasController::Singleton()->BtnUse();
  ASSERT_TRUE(use && use->gameObject().activeSelf());
  use->PointerDown();
  use->PointerUp();
  game_->StepSeconds(2);
  EXPECT_NEAR(At(*door).y, 4.6f, 1e-3f);
}

}  // namespace
}  // namespace rb
