#include <functional>
#include <set>
#include <string>

#include "ball/player.h"
#include "core/message_broker.h"
#include "elements/box_lock.h"
#include "elements_test.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "flow/map_manager.h"
#include "flow/menu_messages.h"
#include "platform/base/log_capture.h"
#include "platform/physics/rigidbody_2d.h"
#include "sound/register_sound_components.h"

namespace rb {
namespace {

// Map 90 of the element fixtures, played through the level flow with the real ball.
class LevelTeardownTest : public ElementsTest {
 protected:
  void SetUp() override {
    RegisterSoundComponents();
    ASSERT_TRUE(game_->LoadScene("Scenes/ElementLevel"));
    Play(90);
    ASSERT_TRUE(flow().ball());
  }
  GamePlayManager& flow() { return *scene().FindFirst<GamePlayManager>(); }
  void Play(int lv) {
    GameData::Instance().Lv().SetValue(lv);
    MessageBroker::Default().Publish(ClickPlayMessage{});
    game_->Step(2);
    if (GameObject* ball = flow().ball()) ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  }
  GameObject* MapPart(const std::string& name) {
    MapManager* map = flow().mapManager();
    Transform* part = map ? map->transform().Find(name) : nullptr;
    return part ? &part->gameObject() : nullptr;
  }
  // Sets every delay of the map running within 0.2 s: both keys taken (1 s tweens), the
  // box opened (0.5 s punches), the door lock sliding (1 s), both platforms touched
  // (0.5 s fall and 3 s reset; 0.5 s vanish and 3.5 s reappear).
  void SetOff() {
    GameObject* ball = flow().ball();
    for (const char* part : {"KeyA", "KeyB", "Box", "DoorLock", "Drop", "Crumble"}) {
      ball->transform().SetPosition(MapPart(part)->transform().position());
      game_->Step(2);
    }
    ball->transform().SetPosition({0, 5, 0});
    ASSERT_TRUE(MapPart("DoorLock")->GetComponent<BoxLock>()->isOpen());
    ASSERT_FALSE(MapPart("Box")->activeSelf());
  }
};

// Replay, next and a menu, each within every element's delay, leave nothing of the old
// map firing: no sound, no error, no object left over, and a next map as it was built.
TEST_F(LevelTeardownTest, LeavingALevelStopsItsElements) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    int next;  // the level played afterwards
  };
  for (const Case& c : {Case{"replay", [] { MessageBroker::Default().Publish(ReplayMessage{}); }, 90},
                        Case{"next",
                             [] {
                               GameData::Instance().Lv().SetValue(91);
                               MessageBroker::Default().Publish(NextMessage{});
                             },
                             91},
                        Case{"menu", [] { MessageBroker::Default().Publish(MenuLevelPopupMessage(true)); }, 0}}) {
    SCOPED_TRACE(c.name);
    Restart();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    ASSERT_NO_FATAL_FAILURE(SetOff());
    testing::LogCapture log;
    c.leave();
    game_->Step(2);
    if (GameObject* ball = flow().ball()) ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    game_->StepSeconds(5);

    for (const char* sound : {"Key", "OpenDoor", "coin", "coin2", "Star"}) EXPECT_EQ(log.Count(sound), 0) << sound;
    EXPECT_EQ(log.Text(LogLevel::Error), "");
    std::set<GameObject*> own{flow().ball()};
    if (MapManager* map = flow().mapManager()) own.insert(&map->gameObject());
    own.insert(scene().Find("ElementLevel"));
    for (GameObject* root : scene().Roots()) EXPECT_TRUE(own.count(root)) << "left over: " << root->name;
    EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 0);

    if (!c.next) {
      EXPECT_EQ(flow().mapManager(), nullptr);
      continue;
    }
    ASSERT_TRUE(flow().mapManager());
    EXPECT_EQ(flow().mapManager()->gameObject().name, "Map" + std::to_string(c.next));
    for (const char* name : {"Drop", "Crumble"}) {
      auto* rb = MapPart(name)->GetComponent<Rigidbody2D>();
      EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic) << name;
      EXPECT_TRUE(rb->simulated()) << name;
      EXPECT_FLOAT_EQ(MapPart(name)->transform().position().y, 0) << name;
    }
    for (const char* name : {"KeyA", "Box", "DoorLock"}) EXPECT_TRUE(MapPart(name)->activeSelf()) << name;
    EXPECT_TRUE(flow().ball()->GetComponent<Player>()->keys().empty());
  }
}

}  // namespace
}  // namespace rb
