#include "app/rewind.h"

#include <utility>

#include "app/run_recorder.h"
#include "app/state_hash.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "flow/screen_messages.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/store/memory_store.h"
#include "platform/store/store_snapshot.h"
#include "progress/assist_settings.h"
#include "progress/game_storage.h"
#include "progress/item.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {

GameObject* Ball(Scene& scene) {
  auto* manager = scene.FindFirst<GamePlayManager>();
  return manager ? manager->ball() : nullptr;
}

// The stocks a level changes (its pickups add, the magnet spends), as `from` holds them.
void SetStocks(IKeyValueStore& from) {
  GameData& data = GameData::Instance();
  for (const auto& item : {data.Magnet(), data.Life()})
    if (item) item->Amount().SetValue(from.GetInt(item->AmountKey(), item->Amount().Value()));
}

// The stocks as the replayed level left them go to the save at once: a pickup the rewind
// crossed is undone, and a magnet spent there is given back with its effect.
void KeepStocks() {
  GameData& data = GameData::Instance();
  for (const auto& item : {data.Magnet(), data.Life()})
    if (item) item->Amount().SetValueAndForceNotify(item->Amount().Value());
}

// Holds back what a replay must not show or keep, for as long as it lives.
class HeldBack {
 public:
  explicit HeldBack(const StoreSnapshot& saveAtStart) : _real(GameStorage::Store()) {
    SoundManager::HoldBack(true);
    TrackingManager::HoldBack(true);
    // The level plays again against the save it began with; what it writes is dropped,
    // but for the stocks it leaves. Nothing paid for or won through a video is in the
    // span: a run with a video or the continue screen in it is not rewound.
    RestoreStoreSnapshot(_scratch, saveAtStart);
    GameStorage::BindStore(&_scratch);
    SetStocks(_scratch);
  }
  ~HeldBack() {
    GameStorage::BindStore(&_real);
    KeepStocks();
    TrackingManager::HoldBack(false);
    SoundManager::HoldBack(false);
  }
  HeldBack(const HeldBack&) = delete;
  HeldBack& operator=(const HeldBack&) = delete;

 private:
  IKeyValueStore& _real;
  MemoryStore _scratch;
};

}  // namespace

std::uint32_t CombinedStateHash(Engine& engine) {
  std::uint32_t h = 2166136261u;
  for (const auto& [key, value] : HashSimulationState(engine.scene())) {
    for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (int i = 0; i < 4; ++i) h = (h ^ ((value >> (8 * i)) & 0xffu)) * 16777619u;
  }
  return h;
}

Rewind::Rewind(Engine& engine, RunRecorder& recorder, FrameRunner runFrame)
    : _engine(engine), _recorder(recorder), _runFrame(std::move(runFrame)) {
  _levelStarted = MessageBroker::Default().Receive<LevelStartedMessage>([this](const LevelStartedMessage&) {
    if (_replaying) return;
    _trail.Clear();
    _blocked = false;
    _videosAtStart = AdsManager::Instance().videosShown();
    _rewinding = false;
  });
  // A revive the continue screen grants (paid or through a video) is the player's choice,
  // which the recorded inputs do not hold: the run before it cannot be played again.
  _continue = MessageBroker::Default().Receive<PopupContinueMessage>([this](const PopupContinueMessage&) {
    if (!_replaying) _blocked = true;
  });
}

Rewind::~Rewind() = default;

bool Rewind::CanRewind() const {
  // A video's reward is the player's to keep, and its video is not played again unseen.
  const bool video = AdsManager::Instance().videosShown() != _videosAtStart;
  return AssistSettings::Rewind().Value() && !_blocked && !video && _recorder.running() && !_trail.samples().empty() &&
         GameData::Instance().CurrentScreen.Value() == TypeScreen::game_play;
}

double Rewind::secondsBack() const {
  if (!_rewinding) return 0;
  double seconds = 0;
  const auto& samples = _trail.samples();
  for (std::size_t i = _cursor + 1; i < samples.size(); ++i) seconds += samples[i].seconds;
  return seconds;
}

void Rewind::InputFrameBegun() {
  if (!_overridesToRestore) return;
  _engine.input().SetControlOverrides(*_overridesToRestore);
  _overridesToRestore.reset();
}

Rewind::Step Rewind::BeforeFrame(long frame) {
  const Time& time = _engine.scene().time();
  _pendingTimeScale = time.timeScale;
  _pendingSpeed = time.speed;
  const bool held = _engine.input().ControlHeld(kControl);
  if (!_rewinding) {
    if (!held || !CanRewind()) return Step::Play;
    _rewinding = true;
    _cursor = _trail.samples().size() - 1;
    GameData::Instance().Assisted = true;
    return Step::Held;
  }
  const auto& samples = _trail.samples();
  if (held && CanRewind()) {
    _cursor = _cursor > static_cast<std::size_t>(kStepsPerFrame) ? _cursor - kStepsPerFrame : 0;
    ShowSample(samples[_cursor]);
    return Step::Held;
  }
  _rewinding = false;
  // Let go where play stood: nothing moved.
  if (_cursor + 1 >= samples.size()) return Step::Play;
  // Let go, or paused meanwhile (a click on the pause button): play goes on from the
  // frame shown. A level won or left meanwhile only gets its view back.
  const TypeScreen screen = GameData::Instance().CurrentScreen.Value();
  if (!_recorder.running() || !Ball(_engine.scene()) || (screen != TypeScreen::game_play && screen != TypeScreen::pause)) {
    ShowSample(samples.back());
    return Step::Play;
  }
  RewindSample target = samples[_cursor];
  Replay(frame, target);
  return Step::Replayed;
}

void Rewind::AfterFrame() {
  if (_replaying || !_recorder.running()) return;
  const long frame = _recorder.frames() - 1;
  _trail.RecordClock(frame, _pendingTimeScale, _pendingSpeed);
  // Only frames played in the level are places to go back to.
  if (GameData::Instance().CurrentScreen.Value() != TypeScreen::game_play) return;
  Scene& scene = _engine.scene();
  RewindSample sample;
  sample.frame = frame;
  sample.seconds = _recorder.input().FrameTimeAt(frame).value_or(1.0 / 60);
  if (GameObject* ball = Ball(scene)) {
    sample.hasBall = true;
    sample.ballPosition = ball->transform().position();
    sample.ballRotation = ball->transform().eulerAngles();
  }
  if (Camera* camera = Camera::Main(scene)) {
    sample.hasCamera = true;
    sample.cameraPosition = camera->transform().position();
  }
  sample.duration = GameData::Instance().Duration;
  sample.hasStateHash = AssistSettings::Rewind().Value();
  if (sample.hasStateHash) sample.stateHash = CombinedStateHash(_engine);
  _trail.Add(sample);
}

void Rewind::ShowSample(const RewindSample& sample) {
  Scene& scene = _engine.scene();
  if (GameObject* ball = Ball(scene); ball && sample.hasBall) {
    ball->transform().SetPosition(sample.ballPosition);
    ball->transform().SetEulerAngles(sample.ballRotation);
  }
  if (Camera* camera = Camera::Main(scene); camera && sample.hasCamera)
    camera->transform().SetPosition(sample.cameraPosition);
}

void Rewind::Replay(long processFrame, const RewindSample& target) {
  // The recorder starts over with the replayed level, so its run is copied first.
  const ::rb::Replay input = _recorder.input();
  const StoreSnapshot save = _recorder.saveAtStart();
  InputSystem& controls = _engine.input();
  Time& time = _engine.scene().time();
  // What the screens set (a pause opened meanwhile) is theirs, not the level's.
  const double timeScale = time.timeScale, speed = time.speed;
  const TypeScreen screen = GameData::Instance().CurrentScreen.Value();
  auto overrides = controls.ControlOverrides();
  _replaying = true;
  {
    HeldBack held(save);
    // As at the level's start: its first frame's controls held, then the level built.
    for (const std::string& name : controls.ControlNames()) controls.SetControlOverride(name, false);
    for (const auto& change : input.ChangesAt(0)) controls.SetControlOverride(change.control, change.held);
    MessageBroker::Default().Publish(ReplayMessage{});
    // The old level goes now, so the new one is built as into an empty world.
    _engine.scene().FlushDestroyed();
    for (long k = 0; k <= target.frame; ++k) {
      if (k > 0) {
        controls.BeginFrame();
        for (const auto& change : input.ChangesAt(k)) controls.SetControlOverride(change.control, change.held);
      }
      _trail.ClockAt(k, time.timeScale, time.speed);
      // Numbered so that the next frame played is the one after the target.
      _runFrame(processFrame - target.frame + k, input.FrameTimeAt(k).value_or(1.0 / 60));
    }
  }
  _replaying = false;
  time.timeScale = timeScale;
  time.speed = speed;
  GameData::Instance().CurrentScreen = screen;
  _overridesToRestore = std::move(overrides);
  _trail.TruncateAfter(target.frame);
  GameData& data = GameData::Instance();
  data.Duration = target.duration;
  data.Assisted = true;
  ++_replays;
  _lastMismatch.clear();
  if (target.hasStateHash && CombinedStateHash(_engine) != target.stateHash) {
    _lastMismatch = "level frame " + std::to_string(target.frame) + ": the replayed state differs from the one played";
    Log::Warning("rewind: " + _lastMismatch);
  }
}

}  // namespace rb
