/*
 * Opens a hidden panel after a burst of taps and lets its buttons change the player's progress
 * directly. Awake hides the panel, Start connects the buttons that are set, and Update counts taps
 * before it checks the canvas. A burst opens the panel only if _canvasSetting is enabled when the
 * burst ends, and the panel closes when that canvas is disabled. The button handlers write through
 * GameData, BallDataManager or GameStorage.
 */
#include "devtools/cheat_panel.h"

#include <string>

#include "flow/game_data.h"
#include "platform/base/log.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "progress/item.h"
#include "progress/map.h"
#include "progress/world.h"

namespace rb {

void CheatPanel::Describe(TypeBuilder<CheatPanel>& t) {
  t.Field("_pannelTest", &CheatPanel::_pannelTest)
      .Field("_canvasSetting", &CheatPanel::_canvasSetting)
      .Field("_count", &CheatPanel::_count)
      .Field("_burstPause", &CheatPanel::_burstPause)
      .Field("_addCoin", &CheatPanel::_addCoin)
      .Field("_addMagnet", &CheatPanel::_addMagnet)
      .Field("_addLife", &CheatPanel::_addLife)
      .Field("_unlockAllBall", &CheatPanel::_unlockAllBall)
      .Field("_unlockAllLv", &CheatPanel::_unlockAllLv)
      .Field("_unlockLv15", &CheatPanel::_unlockLv15)
      .Field("_unlockLv30", &CheatPanel::_unlockLv30)
      .Field("_setting", &CheatPanel::_setting)
      .Field("_close", &CheatPanel::_close);
}

void CheatPanel::Awake() {
  if (GameObject* panel = _pannelTest.Get()) panel->SetActive(false);
}

void CheatPanel::Start() {
  auto wire = [this](Ref<Button>& button, auto handler) {
    // A button that is not set is skipped. The bag holds the connection, so disposing the bag
    // disconnects the handler.
    if (Button* b = button.Get()) bag() += b->onClick().Connect(handler);
  };
  wire(_addCoin, [this] { AddCoin(); });
  wire(_addMagnet, [this] { AddMagnet(); });
  wire(_addLife, [this] { AddLife(); });
  wire(_unlockAllBall, [this] { UnlockAllBall(); });
  wire(_unlockAllLv, [this] { UnlockAllLv(); });
  wire(_unlockLv15, [] { UnlockLevel(15); });
  wire(_unlockLv30, [] { UnlockLevel(30); });
  wire(_close, [this] {
    if (GameObject* panel = _pannelTest.Get()) panel->SetActive(false);
  });
}

bool CheatPanel::IsOpen() const {
  GameObject* panel = _pannelTest.Get();
  return panel && panel->activeSelf();
}

void CheatPanel::Update() {
  WatchTaps();
  WatchCanvas();
}

void CheatPanel::WatchTaps() {
  double now = time().unscaledTime;
  auto* input = scene().Service<InputSystem>();
  if (input && input->PointerTappedThisFrame()) {
    ++_taps;
    _lastTap = now;
    return;
  }
  // Each tap restarts the pause, so a burst is judged on the first tapless frame once the pause is
  // over. With _count 3 and _burstPause 0.5, taps at 0, 0.3 and 0.6 open the panel at about 1.1.
  if (_taps == 0 || now - _lastTap < _burstPause) return;
  int taps = _taps;
  // Cleared before the checks, so a burst that is too short is not added to the next one.
  _taps = 0;
  Canvas* canvas = _canvasSetting.Get();
  if (taps < _count || !canvas || !canvas->enabled()) return;
  if (GameObject* panel = _pannelTest.Get()) panel->SetActive(true);
  Log::Info("DoubleClick Detected! Count:" + std::to_string(taps));
}

void CheatPanel::WatchCanvas() {
  Canvas* canvas = _canvasSetting.Get();
  // A missing canvas counts as disabled. Acting only on a change keeps the log to one line per
  // switch.
  int enabled = canvas && canvas->enabled() ? 1 : 0;
  if (enabled == _canvasWasEnabled) return;
  _canvasWasEnabled = enabled;
  Log::Info(std::string("_canvasSetting enable ") + (enabled ? "true" : "false"));
  if (!enabled)
    if (GameObject* panel = _pannelTest.Get()) panel->SetActive(false);
}

void CheatPanel::AddCoin() {
  IntReactiveProperty& coin = GameData::Instance().Coin();
  coin.SetValue(coin.Value() + 1000);
}

void CheatPanel::AddMagnet() {
  if (auto magnet = GameData::Instance().Magnet()) magnet->Amount().SetValue(magnet->Amount().Value() + 10);
}

void CheatPanel::AddLife() {
  if (auto life = GameData::Instance().Life()) life->Amount().SetValue(life->Amount().Value() + 10);
}

void CheatPanel::UnlockAllBall() {
  for (const auto& ball : BallDataManager::Instance().BallDatas()) ball->unlock().SetValue(true);
}

// Writes the store key itself, such as Unlock_Level_15, without looking up a Map.
void CheatPanel::UnlockLevel(int id) { GameStorage::Store().SetInt("Unlock_Level_" + std::to_string(id), 1); }

// Walks the worlds in list order up to the first map marked endMap. If two worlds hold maps 1 to
// 10 and 11 to 20, and map 20 is the end map, both worlds and maps 1 to 19 are unlocked and 20 is
// passed on as the highest level. Later worlds are left as they are.
void CheatPanel::UnlockAllLv() {
  GameData& data = GameData::Instance();
  if (data.TotalWorld.empty()) {
    Log::Warning("CheatPanel: no worlds to unlock yet; the world menu lists them");
    return;
  }
  bool endMapMet = false;
  for (const auto& world : data.TotalWorld) {
    if (!world) continue;
    if (!endMapMet) {
      world->unlock().SetValue(true);
      world->UnlockTime().SetValue(true);
      data.SetHighestChapterId(world->id);
    }
    for (Map& map : world->maps) {
      if (endMapMet) break;
      if (map.endMap) {
        data.SetHighestLevelInChapter(map.id);
        endMapMet = true;
      } else {
        map.Unlock().SetValue(true);
      }
    }
  }
}

}  // namespace rb
