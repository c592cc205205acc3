#include "app/user_level_session.h"

#include <memory>
#include <unordered_map>

#include "core/message_broker.h"
#include "flow/fixed_button.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "flow/map_manager.h"
#include "flow/screen_messages.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/world.h"
#include "userlevels/level_folder.h"
#include "userlevels/proof_verdicts.h"

namespace rb {

namespace {

constexpr const char* kFirstWorldPath = "Data/Chapter/Chapter 1";

// Gives the session its frame, after the timers that build a level's map.
class UserLevelRunDriver : public Component {
 protected:
  void LateUpdate() override {
    if (auto* session = dynamic_cast<UserLevelSession*>(scene().Service<IUserLevelPlayer>())) session->AfterFrame();
  }
};

}  // namespace

UserLevelSession::UserLevelSession(Scene& scene) : _scene(scene) {}

UserLevelSession::~UserLevelSession() {
  _start.Dispose();
  _winSeen.Dispose();
}

bool UserLevelSession::Play(const LevelFile& level, std::string& error) { return Start(level, false, error); }

bool UserLevelSession::Watch(const LevelFile& level, std::string& error) {
  if (!level.proof) {
    error = "\"" + level.name + "\" has no proof run to show";
    return false;
  }
  return Start(level, true, error);
}

bool UserLevelSession::Start(const LevelFile& level, bool watch, std::string& error) {
  Resources* resources = _scene.Service<Resources>();
  if (!resources) {
    error = "no content to play \"" + level.name + "\" with";
    return false;
  }
  Replay run;
  if (watch && !run.FromJson(level.proof->run, level.name + " (" + level.id + ".json): proof.run", error)) return false;
  Stop();
  _level = level;
  _watching = watch;
  _run = std::move(run);
  resources->ServeDocument(kUserLevelMapPath, level.map, level.id + ".json");
  GameData& data = GameData::Instance();
  // Only for its backdrop: a missing world leaves the camera's plain sky.
  std::vector<JsonError> errors;
  if (auto world = resources->Record<World>(kFirstWorldPath, &errors)) data.SetCurrentWorld(world);
  // A watched proof is not the player's run: it keeps no best time of the level's.
  data.PlayMapOutsideWorlds(kUserLevelMapPath, watch ? "" : level.id);
  if (!_driver.Get()) {
    GameObject& driver = _scene.CreateObject("UserLevelRun");
    driver.AddComponent<UserLevelRunDriver>();
    _driver = driver.handle();
  }
  _winSeen = MessageBroker::Default().Receive<PopupWinMessage>([this](const PopupWinMessage&) { _won = true; });
  _start = _scene.gameTimers().NextFrame([] { MessageBroker::Default().Publish(ClickPlayMessage{}); });
  return true;
}

bool UserLevelSession::Save(const LevelFile& level, std::string& error) {
  auto* engine = _scene.Service<Engine>();
  const auto dataDir = engine ? engine->options().dataDir : std::filesystem::path();
  if (!LevelFolder(dataDir).Write(level, error)) return false;
  if (level.proof && _winningRun && level.proof->run == _winningRun->run) {
    ProofVerdicts verdicts(dataDir);
    verdicts.Set(level, ProofVerdicts::GameStamp(engine->resources()), {true, _winningRun->stars});
    std::string why;
    // The level is saved; a verdict that cannot be kept is only checked again later.
    if (!verdicts.Save(why)) Log::Warning("My levels: " + why);
  }
  return true;
}

void UserLevelSession::Stop() {
  if (_watching)
    if (auto* input = _scene.Service<InputSystem>()) input->ClearControlOverrides();
  _start.Dispose();
  _winSeen.Dispose();
  _level.reset();
  _watching = false;
  _run = Replay{};
  _frame = -1;
  _seconds = 0;
  _map = Handle<GameObject>();
  _held.clear();
  _winningRun.reset();
  _watch = WatchResult{};
  _won = false;
}

void UserLevelSession::AfterFrame() {
  if (!_level || _watch.over) return;
  // A menu chose another level: this one is no longer played.
  if (GameData::Instance().LevelMapPath() != kUserLevelMapPath) return Stop();
  auto* flow = _scene.FindFirst<GamePlayManager>();
  MapManager* manager = flow ? flow->mapManager() : nullptr;
  GameObject* map = manager ? &manager->gameObject() : nullptr;
  if (!map) {
    // Back in a menu: the run is over.
    if (_frame >= 0 && _watching) EndWatch();
    _frame = -1;
    return;
  }
  if (map != _map.Get()) {
    // A watch is one run from the start: playing again is the player's own.
    if (_frame >= 0 && _watching) return EndWatch();
    BeginRun(*map);
    return;
  }
  ++_frame;
  const double dt = _scene.time().deltaTime;
  _seconds += dt;
  if (_watching) FeedFrame(_frame + 1);
  else RecordFrame(dt);
  if (_won) OnWin();
  if (_watching && _seconds > _level->proof->seconds + kWatchGrace) EndWatch();
}

void UserLevelSession::BeginRun(GameObject& map) {
  _map = map.handle();
  _frame = 0;
  _seconds = 0;
  _won = false;
  _winningRun.reset();
  _held.clear();
  auto* engine = _scene.Service<Engine>();
  const double leftOver = engine ? engine->fixedStepBacklog() : 0;
  if (_watching) {
    FeedFrame(0);
    FeedFrame(1);
    return;
  }
  _run = Replay{};
  RecordFrame(leftOver);
}

void UserLevelSession::RecordFrame(double dt) {
  _run.RecordFrameTime(_frame, dt);
  auto* input = _scene.Service<InputSystem>();
  if (!input) return;
  // A control with an on-screen button is recorded as that button is held: a touch holds it
  // without the control, and a key held through a level start or a reset does not hold it
  // until pressed again. A replay holding the control presses the button the same way.
  std::map<std::string, bool> buttons;
  for (FixedButton* button : _scene.FindAll<FixedButton>())
    if (!button->control().empty()) buttons[button->control()] |= button->Pressed;
  for (const auto& name : input->ControlNames()) {
    auto button = buttons.find(name);
    const bool held = button != buttons.end() ? button->second : input->ControlHeld(name);
    auto it = _held.find(name);
    if ((it == _held.end() && held) || (it != _held.end() && it->second != held)) _run.Record(_frame, name, held);
    _held[name] = held;
  }
}

void UserLevelSession::FeedFrame(long frame) {
  auto* input = _scene.Service<InputSystem>();
  if (!input) return;
  for (const auto& change : _run.ChangesAt(frame)) input->SetControlOverride(change.control, change.held);
}

void UserLevelSession::OnWin() {
  _won = false;
  const int stars = GameData::Instance().StarOnMap().Value() + 1;
  if (_watching) {
    _watch = {true, true, stars, _seconds};
    if (auto* input = _scene.Service<InputSystem>()) input->ClearControlOverrides();
    return;
  }
  if (!_winningRun) _winningRun = LevelProof{_run.ToJson(), stars, _seconds};
}

void UserLevelSession::EndWatch() {
  _watch.over = true;
  _watch.seconds = _seconds;
  if (auto* input = _scene.Service<InputSystem>()) input->ClearControlOverrides();
}

void BindUserLevelSession(Scene& scene) {
  // One session per scene, for as long as the process runs: the scene keeps only a pointer.
  static std::unordered_map<Scene*, std::unique_ptr<UserLevelSession>> sessions;
  auto& slot = sessions[&scene];
  slot = std::make_unique<UserLevelSession>(scene);
  scene.SetService<IUserLevelPlayer>(slot.get());
}

}  // namespace rb
