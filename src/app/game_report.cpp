/*
 * Feeds a run report with the sequence of screens and builds the closing summary from the live
 * game state. Follow sets up two sources, a value the scene watches and the signal sent when the
 * current screen is written, and both end in Note, which drops repeats. Summary needs no earlier
 * Follow and works with or without a ball in the scene.
 */
#include "app/game_report.h"

#include "ball/player.h"
#include "flow/game_data.h"
#include "progress/ball_data.h"
#include "screens/popup_win.h"
#include "flow/type_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/run_report.h"
#include "platform/store/store_snapshot.h"
#include "platform/ui/canvas.h"
#include "screens/popup_continue.h"

namespace rb {

void GameReport::Follow(Engine& engine, RunReport& report) {
  Scene& scene = engine.scene();
  // The lambda keeps its popup handle between calls, so the scene is searched only while that
  // handle is empty. Both callbacks hold the report by reference: it must outlive the two
  // subscriptions.
  _watch = scene.watchers().Watch<int>(
      [&scene, popupContinue = Handle<PopupContinue>()]() mutable {
        // The continue screen shows over the level: while it is open it is the screen,
        // and once it has revived the ball the level shows again, whatever the current
        // screen still says.
        if (!popupContinue) popupContinue = HandleTo(scene.FindFirst<PopupContinue>());
        PopupContinue* popup = popupContinue.Get();
        Canvas* canvas = popup ? popup->GetComponent<Canvas>() : nullptr;
        if (canvas && canvas->enabled()) return static_cast<int>(TypeScreen::revive);
        TypeScreen current = GameData::Instance().CurrentScreen;
        return static_cast<int>(current == TypeScreen::revive ? TypeScreen::game_play : current);
      },
      [this, &report](const int& screen) { Note(report, static_cast<TypeScreen>(screen)); });
  _writes = GameData::Instance().CurrentScreen.written().Connect([this, &report](TypeScreen screen) {
    Note(report, screen);
  });
}

void GameReport::Note(RunReport& report, TypeScreen screen) {
  // The screens game_play, game_play, revive, game_play leave three entries, since only a direct
  // repeat is dropped.
  if (static_cast<int>(screen) == _last) return;
  _last = static_cast<int>(screen);
  report.Append("screens", EnumName(screen));
}

nlohmann::json GameReport::Summary(Engine& engine) {
  nlohmann::json stored = StoreSnapshotToJson(TakeStoreSnapshot(engine.store()));
  GameData& data = GameData::Instance();
  // The star count is reported as one more than the stored value: a stored 2 comes out as 3.
  nlohmann::json summary = {{"level", data.Lv().Value()},
                            {"coinBalance", data.Coin().Value()},
                            {"coins", data.CoinInMap().Value()},
                            {"stars", data.StarOnMap().Value() + 1},
                            {"screen", EnumName(data.CurrentScreen.Value())},
                            {"store", stored}};
  Player* ball = engine.scene().FindFirst<Player>();
  if (ball && ball->ballData) {
    summary["lives"] = ball->ballData->life;
    summary["health"] = ball->ballData->health;
    summary["ballMaxSpeedX"] = ball->maxSpeedX();
  } else {
    // Without a ball these two keys are null, while ballMaxSpeedX is absent altogether, so a
    // reader must allow for both forms.
    summary["lives"] = nullptr;
    summary["health"] = nullptr;
  }
  return summary;
}

}  // namespace rb
