/*
 * Plays a recorded solution through control overrides, one recorded frame per game frame. Messages
 * from the game mostly set flags, which BeforeFrame acts on at the next frame; a restart or menu
 * opened by the player ends the playback at once. Begin and End switch the overrides, the
 * Demonstration flag and the level restart together. BeforeFrame, FrameTime and AfterFrame must
 * run in that order, since all three rely on the same frame index.
 */
#include "app/demonstration_player.h"

#include "app/replay_level_check.h"
#include "core/message_broker.h"
#include "flow/demonstration_messages.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"

namespace rb {

DemonstrationPlayer::DemonstrationPlayer(Engine& engine) : _engine(engine) {
  auto& broker = MessageBroker::Default();
  _bag += broker.Receive<ShowSolutionMessage>([this](const ShowSolutionMessage&) { _requested = true; });
  _bag += broker.Receive<StopDemonstrationMessage>([this](const StopDemonstrationMessage&) { _stop = true; });
  _bag += broker.Receive<DemonstrationGoalMessage>([this](const DemonstrationGoalMessage&) { _goal = true; });
  // A restart or a menu of the player's own ends it where it is, with no second restart.
  _bag += broker.Receive<ReplayMessage>([this](const ReplayMessage&) {
    // Begin publishes this same message to restart the level; without the _restarting test the
    // demonstration would end itself as it starts.
    if (_playing && !_restarting) End(false);
  });
  _bag += broker.Receive<MenuLevelPopupMessage>([this](const MenuLevelPopupMessage&) {
    if (_playing) End(false);
  });
  _bag += broker.Receive<MenuWorldPopupMessage>([this](const MenuWorldPopupMessage&) {
    if (_playing) End(false);
  });
}

DemonstrationPlayer::~DemonstrationPlayer() {
  // The handlers hold `this`, so they are dropped before anything else goes away.
  _bag.Dispose();
  if (_playing) GameData::Instance().Demonstration = false;
}

void DemonstrationPlayer::BeforeFrame() {
  if (_playing && _goal) ++_reachedGoal;
  // With a last input at frame 600 and 180 grace frames, playback gives up when _frame reaches
  // 781.
  if (_playing && (_goal || _stop || _frame > _solution.LastFrame() + kGraceFrames)) End(true);
  // Cleared even when nothing plays, so a goal reached in ordinary play does not end a later
  // demonstration on its first frame.
  _goal = _stop = false;
  // A request made while one is still playing is dropped, not queued.
  if (_requested) {
    _requested = false;
    if (!_playing) Begin();
  }
  if (!_playing) return;
  auto& input = _engine.input();
  for (const auto& change : _solution.ChangesAt(_frame))
    if (!input.SetControlOverride(change.control, change.held))
      Log::Error("Show me: the solution holds \"" + change.control + "\", which is no control of this game");
}

void DemonstrationPlayer::Begin() {
  Resources& resources = _engine.resources();
  const std::string mapPath = GameData::Instance().LevelMapPath();
  const std::string path = SolutionResourcePath(mapPath);
  auto file = resources.Locate(path);
  std::string error;
  if (!file) {
    Log::Error("Show me: " + mapPath + " has no solution " + path + ".json in the content");
    return;
  }
  // Nothing in the game has been touched yet, so a solution that does not load or fit leaves the
  // level running as it was.
  if (!_solution.Load(file->string(), error) ||
      !ReplayFitsLevel(_solution, file->string(), resources, mapPath, error)) {
    Log::Error("Show me: " + error);
    return;
  }
  auto& input = _engine.input();
  // Holds every control released, including those the solution does not mention, until End clears
  // the overrides.
  for (const auto& name : input.ControlNames()) input.SetControlOverride(name, false);
  _playing = true;
  _frame = 0;
  ++_started;
  GameData::Instance().Demonstration = true;
  _restarting = true;
  MessageBroker::Default().Publish(ReplayMessage{});
  _restarting = false;
  MessageBroker::Default().Publish(DemonstrationMessage(true));
}

void DemonstrationPlayer::End(bool restart) {
  // Set before the messages below go out, so a handler that reacts to them cannot end the
  // demonstration a second time.
  _playing = false;
  GameData::Instance().Demonstration = false;
  _engine.input().ClearControlOverrides();
  MessageBroker::Default().Publish(DemonstrationMessage(false));
  if (!restart) return;
  _restarting = true;
  MessageBroker::Default().Publish(ReplayMessage{});
  _restarting = false;
}

std::optional<double> DemonstrationPlayer::FrameTime() const {
  if (!_playing) return std::nullopt;
  // Frames without a recorded time use the fixed headless frame length.
  const double recorded = _solution.FrameTimeAt(_frame).value_or(Time::kHeadlessFrame);
  // Slow motion stretches real time; the game time stays the recording's.
  const double speed = _engine.scene().time().speed;
  // At speed 0.5 a recorded 1/60 s frame lasts 1/30 s of real time. A speed of 0 would divide by
  // zero, so the recorded time is used unchanged.
  return speed > 0 ? recorded / speed : recorded;
}

void DemonstrationPlayer::AfterFrame() {
  if (_playing) ++_frame;
}

}  // namespace rb
