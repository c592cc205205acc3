// Test-playing the edited level in the real level flow, and saving it with its proof run.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/message_broker.h"
#include "editor/level_editor.h"
#include "flow/menu_messages.h"
#include "flow/screen_messages.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/string_table.h"
#include "platform/ui/canvas.h"
#include "userlevels/level_folder.h"
#include "userlevels/level_id.h"
#include "userlevels/user_level_player.h"

namespace rb {

namespace {
// Real seconds the win or lose screen shows before the editor comes back.
constexpr double kResultSeconds = 1.5;
constexpr const char* kDefaultName = "My level";

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}
}  // namespace

void LevelEditor::TestPlay(bool fromCheckpoint) {
  auto* player = scene().Service<IUserLevelPlayer>();
  if (!player) {
    SetStatus("no level player in this game");
    return;
  }
  LevelFile level;
  level.name = _name.empty() ? kDefaultName : _name;
  level.id = LevelIdFromName(level.name);
  LevelDocument played = _doc;
  _testFromStart = true;
  if (fromCheckpoint) {
    // The selected checkpoint, else the last one left of the view's centre.
    std::optional<std::size_t> from;
    if (_selected && _doc.IsCheckpoint(*_selected)) from = _selected;
    if (!from) {
      float bestX = -1e9f;
      for (std::size_t i = 0; i < _doc.ElementCount(); ++i) {
        float x = _doc.Position(i).x;
        if (_doc.IsCheckpoint(i) && x <= _view.centre.x && x > bestX) {
          bestX = x;
          from = i;
        }
      }
    }
    if (from && !_doc.IsStart(*from)) {
      played.SetStart(*from);
      _testFromStart = false;
    }
  }
  level.map = played.json();
  std::string error;
  if (!player->Play(level, error)) {
    SetStatus(error);
    return;
  }
  _testedMap = _testFromStart ? _doc.json() : nlohmann::json();
  _testPlaying = true;
  _preview.SetShown(false);
  ShowScreens();
  GiveBackCamera();
  _shownBeforePlay.clear();
  for (Canvas* canvas : scene().FindAll<Canvas>())
    if (canvas->enabled()) _shownBeforePlay.push_back(HandleTo(canvas));
  auto& broker = MessageBroker::Default();
  auto backSoon = [this] {
    _resultTimer = scene().realTimers().After(kResultSeconds, [this] { EndTestPlay(); });
  };
  _testWin = broker.Receive<PopupWinMessage>([backSoon](const PopupWinMessage&) { backSoon(); });
  _testLose = broker.Receive<PopupLoseMessage>([backSoon](const PopupLoseMessage&) { backSoon(); });
  // Leaving the run from its pause screen (a finger has no T key) comes back here too.
  _testLeft = broker.Receive<MenuLevelPopupMessage>([this](const MenuLevelPopupMessage&) {
    _resultTimer = scene().realTimers().NextFrame([this] { EndTestPlay(); });
  });
}

void LevelEditor::EndTestPlay() {
  if (!_testPlaying) return;
  _testWin.Dispose();
  _testLose.Dispose();
  _testLeft.Dispose();
  _resultTimer.Dispose();
  auto* player = scene().Service<IUserLevelPlayer>();
  std::optional<LevelProof> run = player ? player->WinningRun() : std::nullopt;
  if (run) {
    SetStatus(Format("editor.won", {std::to_string(run->stars), Seconds(run->seconds)}));
    // Only a run from the real start, of the level as it is now, proves it.
    if (_testFromStart) {
      _proof = run;
      _proofMap = _testedMap;
    }
  } else {
    SetStatus(Text("editor.notWon"));
  }
  if (player) player->Stop();
  _testPlaying = false;
  // The result shows in the status line; a new tap selects again.
  _armed.reset();
  _linking = false;
  // The screens the run opened (its HUD, the win screen) close as their own buttons would
  // close them; then back through the menu, which ends the level, and the editor takes the
  // screen again where it was.
  for (Canvas* canvas : scene().FindAll<Canvas>())
    if (canvas->enabled() && std::none_of(_shownBeforePlay.begin(), _shownBeforePlay.end(),
                                          [canvas](const Handle<Canvas>& c) { return c.Get() == canvas; }))
      canvas->SetEnabled(false);
  _shownBeforePlay.clear();
  MessageBroker::Default().Publish(MenuWorldPopupMessage(true));
  MessageBroker::Default().Publish(LevelEditorMessage({}, true));
}

void LevelEditor::Save(bool shared) {
  bool proven = _proof && _proofMap == _doc.json();
  if (shared && !proven) {
    SetStatus(Text("editor.needsWin"));
    return;
  }
  auto* engine = scene().Service<Engine>();
  LevelFolder folder(engine ? engine->options().dataDir : std::filesystem::path());
  LevelFile level;
  level.name = _name.empty() ? kDefaultName : _name;
  level.id = _savedId.empty() ? LevelIdFromName(level.name) : _savedId;
  if (_savedId.empty()) {
    // A new level never writes over another one of the same name.
    std::string base = level.id;
    for (int n = 2; std::filesystem::exists(folder.FileOf(level.id)) && n < 1000; ++n)
      level.id = base.substr(0, kMaxLevelIdLength - 4) + "-" + std::to_string(n);
  }
  level.map = _doc.json();
  if (proven) level.proof = _proof;
  std::string error;
  if (!folder.Write(level, error)) {
    Log::Error("level editor: " + error);
    SetStatus(error);
    return;
  }
  _savedId = level.id;
  _savedMap = level.map;
  SetStatus(Format(proven ? "editor.savedProof" : "editor.saved", {level.id}));
}

std::string LevelEditor::Format(const std::string& key, const std::vector<std::string>& args) const {
  auto* strings = scene().Service<StringTable>();
  return strings ? strings->Format(key, args) : key;
}

}  // namespace rb
