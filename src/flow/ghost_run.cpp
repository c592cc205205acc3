/*
 * Records the ball's path during a run and replays the stored best run as a moving ghost. Messages
 * drive it: play, replay and next reset the state through StartRun, the first Update that finds a
 * ball starts the clock and loads the stored path, and later frames add a sample and move the
 * ghost. The best-run message saves the recording, and opening the level or world menu ends the
 * run. While _mapPath is empty, Update does nothing.
 */
#include "flow/ghost_run.h"

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/ghost_messages.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/ghost_setting.h"

namespace rb {

namespace {
// Most runs are shorter than this (three minutes at 60 frames a second); longer ones grow.
constexpr std::size_t kSamplesAhead = 3 * 60 * 60;
}  // namespace

void GhostRun::Describe(TypeBuilder<GhostRun>& t) {
  t.Field("_gamePlay", &GhostRun::_gamePlay).Field("_ghostTemplate", &GhostRun::_ghostTemplate);
}

void GhostRun::Awake() {
  Engine* engine = scene().Service<Engine>();
  _store = std::make_unique<GhostStore>(engine ? engine->options().dataDir : std::filesystem::path());
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { StartRun(); });
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) { StartRun(); });
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) { StartRun(); });
  bag() += broker.Receive<BestRunMessage>([this](const BestRunMessage&) { KeepAsBest(); });
  // Clearing _mapPath is what stops Update, and it also makes a later KeepAsBest return without
  // saving. The samples themselves stay readable until the next StartRun.
  auto leave = [this] {
    _running = false;
    _mapPath.clear();
    RemoveGhost();
  };
  bag() += broker.Receive<MenuLevelPopupMessage>([leave](const MenuLevelPopupMessage&) { leave(); });
  bag() += broker.Receive<MenuWorldPopupMessage>([leave](const MenuWorldPopupMessage&) { leave(); });
}

void GhostRun::OnDestroy() { RemoveGhost(); }

void GhostRun::StartRun() {
  // The ball of the new run is built in this frame or the next; Update starts the clock then.
  _running = false;
  _mapPath = GameData::Instance().LevelMapPath();
  _recordingOn = !GameData::Instance().Demonstration;
  _recording.Clear();
  if (_recordingOn) _recording.Reserve(kSamplesAhead);
  RemoveGhost();
}

void GhostRun::Update() {
  GamePlayManager* gamePlay = _gamePlay.Get();
  GameObject* ball = gamePlay ? gamePlay->ball() : nullptr;
  if (_mapPath.empty() || !ball) return;
  // The first frame with a ball is stamped 0 and adds no deltaTime, so recording and ghost share
  // one origin. At a steady 1/60 s the third frame is stamped 2/60.
  if (!_running) {
    _running = true;
    _time = 0;
    // The setting is read once per run, so switching it in mid-run counts from the next one. An
    // empty path stands for no ghost.
    _best = _recordingOn && GhostSetting().Value() ? _store->Load(_mapPath) : GhostPath{};
    if (!_best.empty() && !ShowGhost()) _best.Clear();
  } else {
    _time += scene().time().deltaTime;
  }
  const Vec3 at = ball->transform().position();
  if (_recordingOn) _recording.Add({_time, at.x, at.y, ball->transform().rotationZ()});
  GameObject* ghost = _ghost.Get();
  if (!ghost) return;
  auto pose = _best.At(_time);
  // The best run is over (won): its ghost stays where it ended, at the goal.
  if (!pose) return;
  // Samples hold only time, x, y and angle, so the depth is taken from the live ball.
  ghost->transform().SetPosition({pose->x, pose->y, at.z});
  ghost->transform().SetEulerAngles({0, 0, pose->degrees});
}

bool GhostRun::ShowGhost() {
  Resources* resources = scene().Service<Resources>();
  GameObject* ghost = resources ? resources->Instantiate(scene(), _ghostTemplate.path) : nullptr;
  if (!ghost) {
    Log::Error("GhostRun: cannot load the ghost template \"" + _ghostTemplate.path + "\"; no ghost shown");
    return false;
  }
  // The handle is kept before the skin is looked for, so RemoveGhost can destroy the ghost even
  // when no sprite was copied.
  _ghost = ghost->handle();
  // The same skin as the ball the player rolls.
  GameObject* ball = _gamePlay.Get() ? _gamePlay.Get()->ball() : nullptr;
  Transform* icon = ball ? ball->transform().Find("Icon") : nullptr;
  auto* source = icon ? icon->gameObject().GetComponent<SpriteRenderer>() : nullptr;
  auto* look = ghost->GetComponentInChildren<SpriteRenderer>(true);
  if (source && look) look->SetSprite(source->sprite());
  return true;
}

// Whether the run is the best is the sender's decision. The message has to come before a menu
// clears _mapPath or StartRun clears the samples. _best is not touched: the next run loads the
// saved path from the store.
void GhostRun::KeepAsBest() {
  if (!_recordingOn || _recording.empty() || _mapPath.empty()) return;
  std::string error;
  if (!_store->Save(_mapPath, _recording, error))
    Log::Error("GhostRun: the best run's ghost of " + _mapPath + " is not kept: " + error);
}

void GhostRun::RemoveGhost() {
  if (GameObject* ghost = _ghost.Get()) scene().Destroy(*ghost);
  _ghost.Reset();
}

}  // namespace rb
