#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/register_flow_components.h"
#include "platform/base/log_capture.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/ball_data_manager.h"
#include "progress/world.h"
#include "screens/popup_win.h"
#include "screens/register_result_screen_components.h"
#include "services/ads_manager.h"
#include "services/register_service_components.h"
#include "sound/register_sound_components.h"
#include "support/fresh_install_game.h"

namespace rb {

// The win, continue and lose screens of the game's content over a stand-in HUD
// (tests/fixtures/screens_b), on a fresh install, with rewarded videos always ready.
class WinLoseGame : public FreshInstallGame {
 public:
  WinLoseGame() : FreshInstallGame(Options()) {
    AdsManager::Instance().BindScene(&game.scene());
    AdsManager::Instance().Initialize();
    game.LoadScene("Scenes/screens_b");
    std::vector<JsonError> errors;
    world = game.engine().resources().Record<World>("Data/Chapter/Chapter 1", &errors);
    for (const auto& e : errors) ADD_FAILURE() << e.file << " " << e.path << ": " << e.message;
    if (!world) throw std::runtime_error("the first world cannot be loaded");
    GameData::Instance().SetCurrentWorld(world);
    game.Step();
  }
  ~WinLoseGame() { AdsManager::ResetForTests(); }

  static HeadlessGame::Options Options() {
    AdsManager::ResetForTests();
    RegisterFlowComponents();
    RegisterSoundComponents();
    RegisterServiceComponents();
    RegisterResultScreenComponents();
    HeadlessGame::Options options;
    options.contentRoots = {HeadlessGame::FixturesDir() / "screens_b", RB_CONTENT_DIR};
    return options;
  }

  // Level lv of the first world is being played, with these results so far.
  void Play(int lv, int coins = 0, int star = -1) {
    auto& data = GameData::Instance();
    data.Lv().SetValue(lv);
    data.SetCurrentMap(&world->maps[static_cast<std::size_t>(lv - 1)]);
    data.CoinInMap().SetValue(coins);
    data.StarOnMap().SetValue(star);
  }
  void Win(int lv, int coins = 0, int star = -1) {
    Play(lv, coins, star);
    MessageBroker::Default().Publish(PopupWin::Message{});
    game.Step();
  }

  // Plays the open rewarded video to its end and closes it; the answer comes 0.1 s later.
  void WatchVideo() {
    game.StepSeconds(5.1);
    game.Click("RewardedVideo/Close");
    game.Step(8);
  }
  void SkipVideo() {
    game.Click("RewardedVideo/Skip");
    game.Step(8);
  }

  // Paths below start at a screen ("PopupWin/Panel/Next"), under the scene's root.
  GameObject* Find(const std::string& path) { return game.scene().Find(kRoot + path); }
  bool Click(const std::string& path) { return game.Click(kRoot + path); }
  bool Active(const std::string& path) {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    GameObject* o = Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  bool Shown(const std::string& screen) {
    GameObject* o = Find(screen);
    Canvas* c = o ? o->GetComponent<Canvas>() : nullptr;
    return c && c->enabled();
  }

  // Collects every message of type T published while it lives.
  template <typename T>
  struct Spy {
    Spy() {
      _sub = MessageBroker::Default().Receive<T>([this](const T& m) { seen.push_back(std::make_shared<T>(m)); });
    }
    std::size_t count() const { return seen.size(); }
    std::vector<std::shared_ptr<T>> seen;
    Subscription _sub;
  };

  static inline const std::string kRoot = "ScreensB/";

  testing::LogCapture logs;
  std::shared_ptr<World> world;
};

}  // namespace rb
