/*
 * Turns the level messages into the life of one map and one ball. Starting and replaying reset the
 * run's data in GameData before Play builds the level; a revive skips that reset and keeps the
 * map. Whether a map is held decides if Play builds a new level or goes on with the present one,
 * so Clear has to forget its references at once. After a Clear, rebuilding waits until the
 * destroyed map and ball are really gone.
 */
#include "flow/game_play_manager.h"

#include <string>

#include "flow/i_character.h"
#include "core/message_broker.h"
#include "flow/camera_manager.h"
#include "flow/check_point.h"
#include "flow/game_data.h"
#include "flow/i_object_revive.h"
#include "flow/level_messages.h"
#include "flow/map_manager.h"
#include "flow/menu_messages.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/world.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {
constexpr const char* kBallTemplate = "Ball";
}  // namespace

void GamePlayManager::Describe(TypeBuilder<GamePlayManager>& t) {
  t.Field("_mapManager", &GamePlayManager::_mapManager)
      .Field("_cameraManager", &GamePlayManager::_cameraManager)
      .Field("_onStart", &GamePlayManager::_onStart);
}

void GamePlayManager::Awake() {
  auto& broker = MessageBroker::Default();
  CountSecondsFromNow();
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) {
    // The run's data is reset at once, while the new level is built in a later frame by Replay.
    ResetLevelState();
    MessageBroker::Default().Publish(StopControlUiGameMessage(false));
    LogLevelStart("replay_click");
    if (const auto& trial = BallDataManager::Instance().CurrentBallTrial(); trial && TrackingManager::instance)
      TrackingManager::instance->PlayTryingNewSkin("in_menu", GameData::Instance().Lv().Value(),
                                                   EnumName(trial->SkinBall()));
    Replay();
  });
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) {
    MessageBroker::Default().Publish(StopControlUiGameMessage(false));
    ResetLevelState();
    LogLevelStart("menu_click");
    // Coming from a menu, the level was already cleared.
    Play();
  });
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) {
    LogLevelStart("next_click");
    MessageBroker::Default().Publish(StopControlUiGameMessage(false));
    ResetLevelState();
    Replay();
  });
  bag() += broker.Receive<MenuLevelPopupMessage>([this](const MenuLevelPopupMessage&) {
    if (auto* s = SoundManager::Instance()) s->MusicMenu();
    Clear();
  });
  bag() += broker.Receive<MenuWorldPopupMessage>([this](const MenuWorldPopupMessage&) {
    if (auto* s = SoundManager::Instance()) s->MusicMenu();
    Clear();
  });
  bag() += broker.Receive<ReviveMessage>([this](const ReviveMessage&) {
    MessageBroker::Default().Publish(StopControlUiGameMessage(false));
    // Nothing is reset here: stars, coins, seconds and idCheckPoint carry on, and Play needs that
    // checkpoint id to place the ball.
    _revive = true;
    if (auto* s = SoundManager::Instance()) s->Revive();
    Play();
  });
}

void GamePlayManager::Start() {
  if (_onStart) Play();
}

// An open edge of a map would otherwise let the ball fall for good, out of sight,
// with nothing left to happen: it is taken out of play and loses a life.
void GamePlayManager::Update() {
  GameObject* ball = _player.Get();
  MapManager* map = _mapManager.Get();
  if (!ball || !map || !ball->activeInHierarchy()) return;
  // With the bottom anchor at y = -10, a ball at -12 or lower is out.
  if (ball->transform().position().y > map->AnchorBottomLeft().y - kFallOutDepth) return;
  auto* character = ball->GetComponent<ICharacter>();
  if (!character) return;
  // Switched off before the damage, so the test for an active ball above stops the next frames
  // from taking health again. Play switches it back on.
  ball->SetActive(false);
  character->SubtractHealth(kFallOutDamage, nullptr);
}

// The waiting Play captures this component and must not run after it is gone; the seconds must
// stop counting as well.
void GamePlayManager::OnDestroy() {
  _pendingPlay.Dispose();
  _seconds.Dispose();
}

// Assigning the new timer replaces the old one, so seconds are not counted twice and the first one
// is a full second away.
void GamePlayManager::CountSecondsFromNow() {
  _seconds = scene().gameTimers().Every(1.0, [] { ++GameData::Instance().Duration; });
}

// Must run before Play for a new run, since it puts the checkpoint back to 0 and the stars to -1,
// which means none. The screen is written even when it was game_play already, so the write is
// reported.
void GamePlayManager::ResetLevelState() {
  GameData& data = GameData::Instance();
  data.RecieveStraightSkin = false;
  data.Duration = 0;
  data.Assisted = false;
  data.CurrentScreen = TypeScreen::game_play;
  BallDataManager::Instance().SetTempBallInGame(nullptr);
  data.StarOnMap().SetValue(-1);
  data.CurrentStarAtCheckPoint = -1;
  data.idCheckPoint = 0;
  data.CoinInMap().SetValue(0);
  if (auto* s = SoundManager::Instance()) s->MusicGamePlay();
}

void GamePlayManager::LogLevelStart(const char* from) {
  if (TrackingManager::instance) TrackingManager::instance->LevelStart(from, GameData::Instance().Lv().Value());
}

// _mapManager is set only once every check has passed. After a failure no map is held, and the
// next Play tries to build the level from the start.
bool GamePlayManager::LoadMap() {
  Resources* resources = scene().Service<Resources>();
  std::string path = GameData::Instance().LevelMapPath();
  if (!resources) {
    Log::Error("GamePlayManager: no resources to load \"" + path + "\" from");
    return false;
  }
  GameObject* map = resources->Instantiate(scene(), path);
  if (!map) {
    Log::Error("GamePlayManager: cannot load level map \"" + path + "\" (" + resources->FileLabel(path) + ")");
    return false;
  }
  auto* manager = map->GetComponent<MapManager>();
  if (!manager) {
    Log::Error("GamePlayManager: " + resources->FileLabel(path) + " has no MapManager on its root");
    // The instantiated map is already in the scene, so it has to be taken out again when it cannot
    // be used.
    scene().Destroy(*map);
    return false;
  }
  _mapManager.target = HandleTo(manager);
  return true;
}

// Works from the level and world now set in GameData, so they must be chosen before this is
// called.
void GamePlayManager::WarmCurrentLevel(Resources& resources) {
  GameData& data = GameData::Instance();
  resources.Warm(data.LevelMapPath());
  resources.Warm(kBallTemplate);
  // The camera puts the world's backdrop behind the level as it starts.
  if (const auto& world = data.CurrentWorld()) resources.Warm(world->BgWorld());
}

void GamePlayManager::Play() {
  // Taken and cleared first, so that a Play that returns early does not leave a revive pending for
  // the next level.
  bool revive = _revive;
  _revive = false;
  // A held map means the level goes on: its seconds are kept and no start is announced.
  const bool fresh = !_mapManager;
  if (fresh) {
    MessageBroker::Default().Publish(LevelBuildingMessage{});
    // A level's seconds count from its start, not from the game's: its time is then the
    // same whether it was reached through menus or started directly.
    GameData::Instance().Duration = 0;
    CountSecondsFromNow();
    // The level's first coin or star then reads no sound from disk.
    if (auto* s = SoundManager::Instance()) s->WarmClips();
  }
  if (fresh && !LoadMap()) return;
  MapManager* map = _mapManager.Get();
  CameraManager* cam = _cameraManager.Get();
  map->SetCam(cam);
  // Has to come before FirstStartPoint, whose answer decides where the ball is put.
  if (revive) map->SetCheckPoint(GameData::Instance().idCheckPoint);
  CheckPoint* start = map->FirstStartPoint();
  Transform* spawn = start ? start->PosSpawn() : nullptr;
  if (!spawn) {
    Log::Error("GamePlayManager: the level map has no start checkpoint with a spawn point; the ball cannot be placed");
    return;
  }
  Vec3 at = spawn->position();
  // A new ball is created at the spawn point. One that is still held is reused, and only a revive
  // moves it.
  if (!_player) {
    Resources* resources = scene().Service<Resources>();
    GameObject* ball = resources ? resources->Instantiate(scene(), kBallTemplate, at, Vec3{0, 0, 0}) : nullptr;
    if (!ball) {
      Log::Error("GamePlayManager: cannot load the ball template \"" + std::string(kBallTemplate) + "\"");
      return;
    }
    _player = ball->handle();
  }
  GameObject* ball = _player.Get();
  if (revive) {
    // The ball is moved while still out of play, then told to revive, and is switched on only
    // after the camera follows it.
    ball->transform().SetPosition(at);
    if (auto* player = ball->GetComponent<IObjectRevive>()) player->Revive();
  }
  map->SetCam(cam);
  if (cam) {
    cam->SetTarget(&ball->transform());
    cam->SetStartEndView(map->StartMap(), map->EndMap());
    cam->SetAnchor(map->AnchorBottomLeft(), map->AnchorTopRight());
  }
  ball->SetActive(true);
  // Sent last, when the map, ball and camera are in place. A revive sends nothing, and neither
  // does a start that failed above.
  if (fresh) MessageBroker::Default().Publish(LevelStartedMessage{});
}

void GamePlayManager::Replay() {
  Log::Info("Replay GameplayManager");
  Clear();
  PlayOnceCleared();
}

void GamePlayManager::PlayOnceCleared() {
  // A click handled before the timers would otherwise build the new level in the frame the
  // old one is still alive, and its physics would not start as fresh as a direct start's.
  _pendingPlay = scene().gameTimers().NextFrame([this] {
    // The handles stay set while the objects live. If either is still there in the next frame, the
    // wait is renewed for one more.
    if (_leavingMap || _leavingBall) PlayOnceCleared();
    else Play();
  });
}

void GamePlayManager::Clear() {
  // Sent while the map and ball still exist, and only if there was a level, so a second Clear in a
  // row sends nothing.
  if (_mapManager) MessageBroker::Default().Publish(LevelEndedMessage{});
  // Forget them now: they stay alive until the end of the frame.
  if (MapManager* map = _mapManager.Get()) {
    // A handle, not a pointer, because it must tell later whether the object has been freed.
    _leavingMap = map->gameObject().handle();
    scene().Destroy(map->gameObject());
  }
  _mapManager.target.Reset();
  if (GameObject* ball = _player.Get()) {
    _leavingBall = ball->handle();
    scene().Destroy(*ball);
  }
  // With both references empty, the next Play builds a new map and a new ball.
  _player.Reset();
}

}  // namespace rb
