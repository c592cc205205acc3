/*
 * Runs the game from command line to exit code: Start builds the engine and connects the recorder,
 * rewind, replay and script to it, and Run then plays headless or windowed frames until Finish
 * writes the results. Start must have returned true before Run. Each frame gathers input, records
 * it, plays the engine frame and only then raises _frame, the number that replays, recordings and
 * state hashes are all keyed by. Problems met while playing are collected in _errors instead of
 * stopping the run, and they decide the exit code.
 */
#include "app/runner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/bug_report.h"
#include "app/bug_report_writer.h"
#include "app/content_roots.h"
#include "app/demonstration_player.h"
#include "app/fresh_level_start.h"
#include "app/game_report.h"
#include "app/game_services.h"
#include "app/level_launcher.h"
#include "app/level_map_validation.h"
#include "app/overview.h"
#include "app/register_app_components.h"
#include "app/replay_level_check.h"
#include "app/saved_level_check.h"
#include "app/reproduction.h"
#include "app/run_end_state.h"
#include "app/rewind.h"
#include "app/rewind_overlay.h"
#include "app/run_recorder.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/bug_report_messages.h"
#include "flow/screen_messages.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "progress/map.h"
#include "platform/base/data_directory.h"
#include "platform/base/frame_loop.h"
#include "platform/base/local_clock.h"
#include "platform/base/json_io.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/run_report.h"
#include "platform/input/control_binding.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/scene/resources.h"
#include "platform/scene/string_table.h"
#include "platform/store/store_snapshot.h"
#include "progress/game_storage.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/ui_event_system.h"
#include "screens/popup_win.h"

namespace rb {

namespace {
constexpr const char* kDefaultScene = "Scenes/Main";
constexpr const char* kSandboxScene = "Scenes/Sandbox";
constexpr long kDefaultHeadlessFrames = 600;
constexpr std::size_t kMaxReportedMessages = 5000;
// Above the UI canvases: the counter is read over menus too.
constexpr int kFpsOverlayOrder = 1 << 30;
// One above the frame rate, so a notice is not hidden by the counter.
constexpr int kNoticeOverlayOrder = kFpsOverlayOrder + 1;
// Over the game, under the frame rate.
constexpr int kRewindOverlayOrder = (1 << 30) - 1;

// What the player can see: active, under no switched-off canvas. Screens hide by
// disabling their canvas, so their buttons stay active while hidden.
bool Shown(const GameObject* object) {
  // Null counts as not shown, so callers can pass the result of a lookup straight in.
  if (!object || !object->activeInHierarchy()) return false;
  // The walk starts at the object itself, so a disabled canvas on it hides it just as one on a
  // parent does.
  for (const Transform* t = &object->transform(); t; t = t->parent())
    if (const auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
  return true;
}
}  // namespace

// The seed is read from _cl because the parameter has already been moved from; _cl must therefore
// be initialised before the recorder.
Runner::Runner(CommandLine commandLine)
    : _cl(std::move(commandLine)),
      _report(std::make_unique<RunReport>()),
      _gameReport(std::make_unique<GameReport>()),
      _runRecorder(std::make_unique<RunRecorder>(_cl.seed)) {}

// The order matters. The callbacks capture this and use the members released further down, so they
// are disconnected first. The rewind was built on references to the engine and the recorder, so it
// goes before the engine.
Runner::~Runner() {
  _spy.Dispose();
  _logSink.Dispose();
  _fpsOverlay.Dispose();
  _demonstration.reset();
  _noticeOverlay.Dispose();
  // They reach the engine, which goes first.
  _levelEnded.Dispose();
  _controlChanges.Dispose();
  _levelBuilding.Dispose();
  _freshLevelStarts.Dispose();
  _bugReportAsked.Dispose();
  _rewindOverlay.Dispose();
  _gameReport.reset();
  _rewind.reset();
  _engine.reset();
  ResetGameState();
  // LocalClock was given a raw pointer to _clock, which must be withdrawn before the member is
  // destroyed.
  if (_clock) LocalClock::Set(nullptr);
}

// Returns false after printing the reason to stderr; Run is not meant to follow then. The steps
// build on each other: the script is loaded before the display is chosen, since its screenshots
// decide whether a headless run draws, and the message handlers are connected before the scene
// loads, so they also see what loading and a direct level start publish.
bool Runner::Start() {
  RegisterAppComponents();
  std::string error;
  if (!_cl.scriptFile.empty()) {
    if (!_script.Load(_cl.scriptFile, error)) {
      std::cerr << "rollbound: " << error << "\n";
      return false;
    }
    _hasScript = true;
  }
  if (!_cl.reproduceFile.empty()) {
    auto report = PrepareReproduction(_cl, error);
    if (!report) {
      std::cerr << "rollbound: " << error << "\n";
      return false;
    }
    _reproduction = std::make_unique<BugReport>(std::move(*report));
    // The report's inputs are played through the same path as a replay file, so ApplyInputForFrame
    // and FrameTime need no case of their own for it.
    _replay = _reproduction->input;
    _replaying = true;
  }
  EngineOptions options;
  options.contentRoots = ContentRoots(_cl.contentDir);
  if (std::string problem = ContentFolderProblem(options.contentRoots.front()); !problem.empty()) {
    std::cerr << "rollbound: " << problem << "\n";
    return false;
  }
  options.seed = _cl.seed;
  options.settings = _cl.settings;
  if (_cl.headless) {
    // Drawing every frame is slow; only a run that takes a picture draws.
    bool needsPixels = !_cl.screenshotFile.empty() || _script.HasStep(ScriptStep::Kind::Screenshot);
    options.display = needsPixels ? EngineOptions::Display::Offscreen : EngineOptions::Display::None;
    options.audio = false;
    // A headless run touches no save unless asked, so two runs start alike.
    if (!_cl.dataDir.empty()) options.dataDir = _cl.dataDir;
  } else {
    options.display = EngineOptions::Display::Window;
    options.audio = !_cl.noSound;
    options.fullscreen = _cl.fullscreen;
    options.dataDir = _cl.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(_cl.dataDir);
  }
  // Said here, before a store or a log could fail to open inside it.
  if (!options.dataDir.empty() && !EnsureDirectory(options.dataDir, &error)) {
    std::cerr << "rollbound: " << error << "\n";
    return false;
  }
  // Proofs are replayed in games of their own, so before this one starts.
  for (const SavedLevelCheck& check : CheckSavedLevels(options.dataDir, options.contentRoots, false))
    if (!check.error.empty()) Log::Error("My levels: " + check.error);
  _engine = std::make_unique<Engine>(options);
  if (!_engine->Init(error)) {
    std::cerr << "rollbound: " << error << "\n";
    return false;
  }
  // The player's save as their level found it, before any screen reads it.
  if (_reproduction && !RestoreStoreSnapshot(_engine->store(), _reproduction->save)) {
    std::cerr << "rollbound: " << _cl.reproduceFile << ": the report's save could not be set up\n";
    return false;
  }
  _engine->scene().SetService<RunReport>(_report.get());
  BindGameServices(*_engine);
  _gameReport->Follow(*_engine, *_report);
  _freshLevelStarts = MakeLevelStartsFresh(*_engine, _cl.seed);
  _engine->scene().SetService<RunRecorder>(_runRecorder.get());
  _controlChanges = _engine->input().onControlChanged().Connect(
      [this](const std::string& control, bool held) { _runRecorder->ControlChanged(control, held); });
  // The game's store, not the engine's: a rewind plays its level again against the save it
  // began with, bound there meanwhile.
  _levelBuilding = MessageBroker::Default().Receive<LevelBuildingMessage>(
      [this](const LevelBuildingMessage&) { _runRecorder->LevelBuilding(TakeStoreSnapshot(GameStorage::Store())); });
  // Frames the rewind plays again come back through ReplayedFrame, which runs them under their old
  // frame numbers rather than the current one.
  _rewind = std::make_unique<Rewind>(*_engine, *_runRecorder, [this](long frame, double dt) { ReplayedFrame(frame, dt); });
  _rewindOverlay = _engine->renderSystem().AddOverlay(kRewindOverlayOrder, [this](RenderDevice& device) {
    // The overlay stays registered for the whole run and simply draws nothing while no rewind is
    // under way.
    if (!_rewind->rewinding()) return;
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%.1f", _rewind->secondsBack());
    DrawRewindOverlay(device, _engine->renderSystem().defaultFontPath(), _engine->strings().Format("rewind.back", {seconds}));
  });
  _levelStarted = MessageBroker::Default().Receive<LevelStartedMessage>([this](const LevelStartedMessage&) {
    // Started between frames (a click fed before the engine's frame) is as if started at
    // the end of the frame before: the ball's first fixed step comes in this frame.
    _lastLevelStartFrame = _inEngineFrame ? _frame : _frame - 1;
    // Kept with the start frame so that a script's replay step, which may begin some frames later,
    // can still line its state hashes up with this start.
    _lastLevelStartSteps = _engine->fixedStepsRun();
    ++_levelStarts;
    GameData& data = GameData::Instance();
    const std::string map = data.LevelMapPath();
    const Map* record = data.CurrentMap();
    _levelResult = "playing";
    // Dropping the frozen end makes LevelRunEnd read the live game again for the new run.
    _levelEnd.reset();
    // A map without a record, or with record id 0, is reported as level 0.
    _runRecorder->LevelStarted(_lastLevelStartFrame, record && record->id != 0 ? data.Lv().Value() : 0, map,
                               LevelContentHash(_engine->resources(), map));
  });
  _demonstration = std::make_unique<DemonstrationPlayer>(*_engine);
  _levelEnded = MessageBroker::Default().Receive<LevelEndedMessage>([this](const LevelEndedMessage&) {
    // Ended by a click before this frame's steps, the run is as the last frame left it.
    const bool stepped = _inEngineFrame && _engine->fixedStepsRun() != _stepsAtFrameStart;
    // A level ended during frame 50 after fixed steps ran has 50 as its last frame; ended in frame
    // 50 before them, it has 49.
    _runRecorder->LevelEnded(stepped ? _frame : _frame - 1);
    // Comes after the recorder's LevelEnded, so the frame count is already final, and freezes the
    // state while it can still be read from the scene. If a second end message arrives before the
    // next level, LevelRunEnd returns the value set here, so the first one stays.
    _levelEnd = LevelRunEnd();
  });
  _bugReportAsked = MessageBroker::Default().Receive<BugReportMessage>([this](const BugReportMessage&) {
    // Only notes the wish: the message can arrive in the middle of a frame, and CheckBugReport
    // writes the report once that frame is played and recorded.
    _bugReportWanted = true;
  });
  {
    RenderSystem& render = _engine->renderSystem();
    _noticeOverlay = render.AddOverlay(kNoticeOverlayOrder,
                                       [this, &render](RenderDevice& device) { _notice.Draw(device, render.defaultFontPath()); });
  }
  if (_cl.showFps) {
    RenderSystem& render = _engine->renderSystem();
    _fpsOverlay = render.AddOverlay(kFpsOverlayOrder,
                                    [this, &render](RenderDevice& device) { _fps.Draw(device, render.defaultFontPath()); });
  }

  if (_cl.headless) {
    // A headless run keeps its own local time so cool-downs repeat exactly.
    _clock = std::make_unique<VirtualLocalClock>();
    if (!_cl.now.empty()) {
      auto start = ParseLocalDateTime(_cl.now);
      if (!start) {
        std::cerr << "rollbound: --now needs a local time like \"2025-01-01 09:00:00\", got \"" << _cl.now << "\"\n";
        return false;
      }
      _clock->Set(*start);
    }
    // Set before the scene loads, so its components read the virtual time from the start.
    LocalClock::Set(_clock.get());
  }
  if (!_cl.replayFile.empty()) {
    if (!_replay.Load(_cl.replayFile, error)) {
      std::cerr << "rollbound: " << error << "\n";
      return false;
    }
    _replaying = true;
  }
  // Sees messages of every type. The cap limits only the list of names; winning and losing are
  // still noticed after it is full.
  _spy = MessageBroker::Default().ReceiveAll([this](std::type_index type, const void*) {
    // A runaway publisher must not make the report unbounded.
    if (_messages.size() < kMaxReportedMessages) _messages.push_back(MessageBroker::TypeName(type));
    if (type == std::type_index(typeid(PopupWin::Message))) {
      _won = true;
      _levelResult = "won";
    }
    if (type == std::type_index(typeid(PopupLoseMessage))) _levelResult = "lost";
  });
  _logSink = Log::AddCaptureSink([this](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error && _logErrors.size() < kMaxReportedMessages) _logErrors.emplace_back(text);
  });

  // The command line wins over the settings, and the settings over the default scene; the sandbox
  // is used when the content has no default scene.
  std::string scene = _cl.scene;
  if (scene.empty()) scene = _engine->settings().GetString("scene", "");
  if (scene.empty()) scene = _engine->resources().Exists(kDefaultScene) ? kDefaultScene : kSandboxScene;
  if (!_engine->LoadScene(scene)) {
    std::cerr << "rollbound: cannot open the scene \"" << scene << "\" (see the errors above)\n";
    return false;
  }
  if (_cl.level) {
    // An inactive handle means the level could not be started, and error then holds the reason.
    _levelStart = StartLevelDirectly(_engine->scene(), *_cl.level, &error);
    if (!_levelStart.IsActive()) {
      std::cerr << "rollbound: " << error << "\n";
      return false;
    }
  } else if (!_cl.map.empty()) {
    _levelStart = StartMapDirectly(_engine->scene(), _cl.map, &error);
    if (!_levelStart.IsActive()) {
      std::cerr << "rollbound: " << error << "\n";
      return false;
    }
  }
  if (_cl.edit) {
    // Once the scene's components have started, as a menu button would open it.
    _levelStart = _engine->scene().gameTimers().NextFrame(
        [file = _cl.editFile] { MessageBroker::Default().Publish(LevelEditorMessage(file)); });
  }
  if (_cl.level || !_cl.map.empty()) {
    // The map path is read only after the direct start above, which chooses the level. A replay
    // made for another map, or for another state of this one, is refused here before the first
    // frame instead of drifting apart later.
    const std::string mapPath = GameData::Instance().LevelMapPath();
    const std::string& label = _reproduction ? _cl.reproduceFile : _cl.replayFile;
    if (_replaying && !ReplayFitsLevel(_replay, label, _engine->resources(), mapPath, error)) {
      std::cerr << "rollbound: " << error << "\n";
      return false;
    }
    if (!_cl.recordFile.empty()) StampReplayLevel(_recording, _engine->resources(), mapPath);
  }
  // Steps run before this point are not counted, so the state hashes number fixed steps from the
  // first played frame.
  _stepsAtStart = _engine->fixedStepsRun();
  return true;
}

// Sends only the controls that change in this frame; an override keeps its value until the next
// change. An unknown name is reported and the run goes on.
void Runner::ApplyInputForFrame() {
  auto& input = _engine->input();
  for (const auto& change : _replay.ChangesAt(_frame))
    if (!input.SetControlOverride(change.control, change.held))
      _errors.push_back("replay: no control named \"" + change.control + "\"");
}

// Picks the frame's time step: a replay's recorded time comes first, then a demonstration's, then
// the measured one. A replay without a time for this frame falls back to the headless step, not to
// the measured time. The value chosen is also the one recorded, so a recording made during a
// replay repeats it.
double Runner::FrameTime(double measured) {
  if (auto demonstration = _demonstration->FrameTime()) measured = *demonstration;
  // A replay runs the frames it was recorded with, so it meets the fixed steps the same way.
  double dt = _replaying ? _replay.FrameTimeAt(_frame).value_or(Time::kHeadlessFrame) : measured;
  // Frames of 1/60 s are what a recording without frame times means.
  if (!_cl.recordFile.empty() && (_recording.hasFrameTimes() || dt != Time::kHeadlessFrame))
    _recording.RecordFrameTime(_frame, dt);
  return dt;
}

// Writes a control only when it differs from the last frame, and on first sight only if it is
// held, so an idle control leaves no entry. It runs after the replay and the script have set their
// overrides, so it reads the controls as the coming frame will have them.
void Runner::RecordControls() {
  if (_cl.recordFile.empty()) return;
  auto& input = _engine->input();
  for (const auto& name : input.ControlNames()) {
    bool held = input.ControlHeld(name);
    auto it = _lastControls.find(name);
    if ((it == _lastControls.end() && held) || (it != _lastControls.end() && it->second != held))
      _recording.Record(_frame, name, held);
    _lastControls[name] = held;
  }
}

// Runs after the engine's frame and compares or records the state that frame ended in. The
// script's replay and the run's own replay have separate checkers, each with its own origin for
// frames and steps. A checker that has diverged is not asked again, so one drift gives one error
// instead of one per frame.
void Runner::TrackStateHashes() {
  if (_scriptHashChecker && !_scriptHashChecker->diverged() && _scriptReplayRunning &&
      !_scriptHashChecker->AfterFrame(_engine->scene(), _frame - _scriptReplayStart,
                                      _engine->fixedStepsRun() - _scriptReplaySteps))
    // Every level start is as fresh as a direct one, so a difference is a fault.
    _errors.push_back("script: replay " + _script.steps()[_scriptStep].text + " no longer matches at " +
                      _scriptHashChecker->mismatch());
  const long steps = _engine->fixedStepsRun() - _stepsAtStart;
  if (!_cl.recordFile.empty()) _hashRecorder.AfterFrame(_engine->scene(), _frame, steps);
  if (_hashChecker.diverged()) return;
  if (!_hashChecker.AfterFrame(_engine->scene(), _frame, steps))
    _errors.push_back("replay: " + _cl.replayFile + " no longer matches at " + _hashChecker.mismatch());
}

// Works through script steps until one needs more time. Inside the switch, return means the step
// goes on in the next frame or has used up this one, while break means it is finished and the next
// step may run in the same frame. _scriptClock belongs to the current step and goes back to 0 with
// each new one; it counts seconds for some kinds and frames for others. A failed step adds an
// error and the script carries on.
void Runner::AdvanceScript(double dt) {
  while (!ScriptDone()) {
    const ScriptStep& step = _script.steps()[_scriptStep];
    switch (step.kind) {
      case ScriptStep::Kind::Wait:
        // The small margin absorbs rounding in the summed frame times. A wait of 0.5 s at 1/60 s a
        // frame returns 30 times, and the script moves on at the 31st call even if the sum falls a
        // hair short of 0.5.
        if (_scriptClock + 1e-9 < step.seconds) {
          _scriptClock += dt;
          return;
        }
        break;
      case ScriptStep::Kind::Frames:
        // Here the clock counts frames: a step of 3 frames lets three frames pass, and the next
        // step starts in the fourth.
        if (_scriptClock < static_cast<double>(step.frames)) {
          _scriptClock += 1;
          return;
        }
        break;
      case ScriptStep::Kind::WaitFor: {
        // Visibility is tested before the timeout, so an object that turns up at the last moment
        // still counts. Giving up ends only this step, and the steps after it still run.
        if (!Shown(_engine->scene().Find(step.text))) {
          if (_scriptClock > step.timeout) {
            _errors.push_back("script: gave up waiting for \"" + step.text + "\"");
            break;
          }
          _scriptClock += dt;
          return;
        }
        break;
      }
      case ScriptStep::Kind::Hold:
      case ScriptStep::Kind::Release:
        if (!_engine->input().SetControlOverride(step.text, step.kind == ScriptStep::Kind::Hold))
          _errors.push_back("script: no control named \"" + step.text + "\"");
        break;
      case ScriptStep::Kind::Click:
        if (!Shown(_engine->scene().Find(step.text))) {
          // ifShown forgives only an object that is missing or hidden; one that is shown but
          // cannot be clicked is an error either way.
          if (!step.ifShown) _errors.push_back("script: cannot click \"" + step.text + "\": it is missing or not shown");
        } else if (!ClickObjectByPath(_engine->scene(), step.text))
          _errors.push_back("script: cannot click \"" + step.text + "\" (not an interactable button)");
        break;
      case ScriptStep::Kind::Screenshot:
        // The script runs before the engine's frame, so the picture shows the game as the previous
        // frame left it.
        Screenshot(step.text);
        break;
      case ScriptStep::Kind::Key:
      case ScriptStep::Kind::Pad: {
        InputEvent down = step.kind == ScriptStep::Kind::Key ? InputEvent::KeyEvent(KeyFromName(step.text), true)
                                                             : InputEvent::PadButtonEvent(*PadButtonFromName(step.text), true);
        // The release is a copy of the press with its kind swapped, so key or button are the same.
        // HeadlessFrame feeds it at the start of the next frame, which keeps the control down for
        // one whole frame.
        InputEvent up = down;
        up.kind = step.kind == ScriptStep::Kind::Key ? InputEventKind::KeyUp : InputEventKind::PadButtonUp;
        _engine->Feed(down);
        _pendingReleases.push_back(up);
        // One tap a frame, as fingers press keys: the frame sees what the tap did.
        ++_scriptStep;
        _scriptClock = 0;
        return;
      }
      case ScriptStep::Kind::KeyDown:
      case ScriptStep::Kind::KeyUp:
        // Unlike a tap, this queues no release and does not end the frame: the key stays down
        // until a KeyUp step, and several keys can go down together.
        _engine->Feed(InputEvent::KeyEvent(KeyFromName(step.text), step.kind == ScriptStep::Kind::KeyDown));
        break;
      case ScriptStep::Kind::PadDown:
      case ScriptStep::Kind::PadUp:
        _engine->Feed(InputEvent::PadButtonEvent(*PadButtonFromName(step.text), step.kind == ScriptStep::Kind::PadDown));
        break;
      case ScriptStep::Kind::ExpectFocus:
        CheckFocus(step.text);
        break;
      case ScriptStep::Kind::WindowFocus:
        _engine->input().SetWindowFocused(step.flag);
        break;
      case ScriptStep::Kind::Replay:
        if (!StepReplay(step)) return;
        break;
      case ScriptStep::Kind::PointerDown:
      case ScriptStep::Kind::PointerMove:
      case ScriptStep::Kind::PointerUp: {
        InputEventKind kind = step.kind == ScriptStep::Kind::PointerDown ? InputEventKind::PointerDown
                              : step.kind == ScriptStep::Kind::PointerMove ? InputEventKind::PointerMove
                                                                            : InputEventKind::PointerUp;
        _engine->Feed(InputEvent::Pointer(kind, step.points.front()));
        // One a frame, as a hand moves: the frame sees each press, move and release.
        ++_scriptStep;
        _scriptClock = 0;
        return;
      }
      case ScriptStep::Kind::Drag:
        if (!StepDrag(step, static_cast<long>(_scriptClock))) {
          _scriptClock += 1;
          return;
        }
        break;
    }
    ++_scriptStep;
    _scriptClock = 0;
  }
}

// Plays one replay step over many frames and returns true once it is finished or has failed. It is
// in one of three states: waiting for a level start (_scriptReplayWaitFrom >= 0), aligning
// (_scriptReplayAligning >= 0) or running; -1 marks the first two as inactive. The call that loads
// the file falls through to the later blocks, so a replay that need not wait feeds its first
// inputs in the same frame.
bool Runner::StepReplay(const ScriptStep& step) {
  if (!_scriptReplayRunning && _scriptReplayWaitFrom < 0 && _scriptReplayAligning < 0) {
    std::string error;
    _scriptReplay = Replay{};
    if (!_scriptReplay.Load(step.text, error)) {
      _errors.push_back("script: " + error);
      return true;
    }
    if (step.fromLevelStart) _scriptReplayWaitFrom = _frame;
    else _scriptReplayAligning = 0;
  }
  // From now: a replay recorded from a level start plays back the same only when its
  // inputs meet the fixed steps the same way.
  if (_scriptReplayAligning >= 0) {
    // Waits for a frame that leaves practically no time over towards the next fixed step. After
    // kReplayAlignFrames tries it starts anyway, so a backlog that never empties cannot hold up
    // the script.
    if (_engine->fixedStepBacklog() > 1e-6 && _scriptReplayAligning < kReplayAlignFrames) {
      ++_scriptReplayAligning;
      return false;
    }
    _scriptReplayAligning = -1;
    _scriptReplayStart = _frame;
    _scriptReplayFed = -1;
    _scriptReplayRunning = true;
  }
  // From its level's start: the level that started last, or, when an earlier replay step
  // played that one, the next (after a Next, a Replay).
  if (_scriptReplayWaitFrom >= 0) {
    if (_levelStarts == _levelStartsReplayed) {
      if (_frame - _scriptReplayWaitFrom < kReplayLevelWaitFrames) return false;
      _errors.push_back("script: replay " + step.text + ": no level started within " +
                        std::to_string(kReplayLevelWaitFrames) + " frames");
      _scriptReplayWaitFrom = -1;
      return true;
    }
    // Marks all starts so far as used, so the next replay step from a level start waits for a
    // newer level.
    _levelStartsReplayed = _levelStarts;
    // Shifts the origin so that the level's start falls on the replay frame it has in a direct
    // start. If that is frame k and the level started in frame 300, the origin is 300 - k, and
    // frame 300 is compared with the replay's frame k. The step count is shifted in the same way.
    _scriptReplayStart = _lastLevelStartFrame - kDirectStartLevelFrame;
    _scriptReplaySteps = _lastLevelStartSteps - kDirectStartStepsBeforeLevel;
    // Only replays from a level start are checked against state hashes; one played from the
    // current moment gets no checker.
    _scriptHashChecker = std::make_unique<StateHashChecker>(_scriptReplay);
    _scriptReplayFed = -1;
    _scriptReplayWaitFrom = -1;
    _scriptReplayRunning = true;
  }
  const long at = _frame - _scriptReplayStart;
  // Feeds each replay frame not yet fed, in order. If the level started some frames ago and the
  // replay already stands at frame 5, the changes of frames 0 to 5 all go in now, so no press or
  // release is lost.
  for (long frame = _scriptReplayFed + 1; frame <= at; ++frame) {
    for (const auto& change : _scriptReplay.ChangesAt(frame)) {
      if (step.via != ScriptStep::Via::Controls) FeedControlAsDevice(change.control, change.held, step.via, step.text);
      else if (!_engine->input().SetControlOverride(change.control, change.held))
        _errors.push_back("script: replay " + step.text + ": no control named \"" + change.control + "\"");
    }
  }
  _scriptReplayFed = at;
  if (at < _scriptReplay.LastFrame()) return false;
  _scriptReplayRunning = false;
  _scriptHashChecker.reset();
  return true;
}

// Sends a control's change as an event of the first key or pad button bound to it, so it takes the
// route of real device input instead of setting the control directly. Only the first binding with
// the name is looked at; if it has nothing for the wanted device, that is an error and no event is
// sent.
void Runner::FeedControlAsDevice(const std::string& control, bool held, ScriptStep::Via via, const std::string& label) {
  for (const ControlBinding& binding : _engine->input().bindings()) {
    if (binding.name != control) continue;
    if (via == ScriptStep::Via::Keys && !binding.keys.empty()) {
      _engine->Feed(InputEvent::KeyEvent(binding.keys.front(), held));
      return;
    }
    if (via == ScriptStep::Via::Pad && !binding.padButtons.empty()) {
      _engine->Feed(InputEvent::PadButtonEvent(binding.padButtons.front(), held));
      return;
    }
    _errors.push_back("script: replay " + label + ": control \"" + control + "\" has no " +
                      (via == ScriptStep::Via::Keys ? "key" : "pad button"));
    return;
  }
  _errors.push_back("script: replay " + label + ": no control named \"" + control + "\"");
}

void Runner::CheckFocus(const std::string& path) {
  Button* focused = _engine->focus().focused();
  GameObject* expected = _engine->scene().Find(path);
  // Passes only when the expected object has the focus and the ring is visible. A path that finds
  // no object never matches, because a focused button's object is not null.
  if (focused && _engine->focus().ringShown() && &focused->gameObject() == expected) return;
  std::string actual = "nothing";
  if (focused) {
    actual.clear();
    // Builds the path from the leaf upwards by putting each parent in front: Play becomes
    // Menu/Play.
    for (Transform* t = &focused->gameObject().transform(); t; t = t->parent())
      actual = t->gameObject().name + (actual.empty() ? "" : "/" + actual);
  }
  _errors.push_back("script: frame " + std::to_string(_frame) + ": expected the focus on \"" + path + "\", it is on " +
                    (focused ? "\"" + actual + "\"" : actual) + (_engine->focus().ringShown() ? "" : " (ring hidden)"));
}

// Feeds one pointer event for each frame and returns true with the release. A drag of 0.5 s makes
// 30 moves: frame 0 presses, frames 1 to 30 move and frame 31 releases at the last point. At least
// two points are needed, as the legs between them are indexed by size - 2.
bool Runner::StepDrag(const ScriptStep& step, long frame) {
  // The last move and the release come on separate frames, so a cutter sees the whole stroke.
  const long moves = std::max(1L, std::lround(step.seconds / Time::kHeadlessFrame));
  InputEventKind kind = frame == 0 ? InputEventKind::PointerDown
                        : frame <= moves ? InputEventKind::PointerMove
                                         : InputEventKind::PointerUp;
  // Measured in legs, so each leg takes the same time whatever its length. With three points and
  // 30 moves, frame 15 gives 1.0, which is the start of the second leg.
  double along = std::min(1.0, static_cast<double>(frame) / static_cast<double>(moves)) *
                 static_cast<double>(step.points.size() - 1);
  // At the end along equals the number of legs, which would index past the last one; the clamp
  // keeps the last leg and lets t reach 1. With three points, 2.0 becomes leg 1 with t = 1.
  std::size_t leg = std::min(static_cast<std::size_t>(along), step.points.size() - 2);
  float t = static_cast<float>(along - static_cast<double>(leg));
  Vec2 at = step.points[leg] + (step.points[leg + 1] - step.points[leg]) * t;
  if (!step.screen) {
    Camera* camera = Camera::Main(_engine->scene());
    if (!camera) {
      _errors.push_back("script: a drag in world units needs a main camera");
      return true;
    }
    // Converted anew each frame, so the stroke keeps to its world points even while the camera
    // moves.
    at = camera->WorldToScreenPoint(at);
  }
  _engine->input().Feed(InputEvent::Pointer(kind, at));
  return kind == InputEventKind::PointerUp;
}

// Plays one frame with a fixed time step. Input comes first: the last frame's taps are released,
// then the replay and the script act, and RecordControls reads the outcome before the engine uses
// it. _frame goes up last, so all of these steps see the same number.
void Runner::HeadlessFrame() {
  _engine->input().BeginFrame();
  _rewind->InputFrameBegun();
  for (const InputEvent& release : _pendingReleases) _engine->Feed(release);
  _pendingReleases.clear();
  _demonstration->BeforeFrame();
  const double dt = FrameTime(Time::kHeadlessFrame);
  ApplyInputForFrame();
  if (_hasScript) AdvanceScript(dt);
  RecordControls();
  _fps.Tick(dt);
  PlayFrame(dt);
  if (!_cl.traceFile.empty()) _trace.Sample(_engine->scene());
  // Moves on after the frame, so the game sees one unchanging local time throughout it. The step
  // is the frame's dt, not real time, which is why repeated runs read the same times.
  if (_clock) _clock->Advance(dt);
  ++_frame;
}

void Runner::CheckBugReport() {
  // The exchange stands first so that the flag is cleared in every case; a message and a key press
  // in the same frame give one report, not two.
  const bool asked = std::exchange(_bugReportWanted, false) || _engine->input().ControlPressedThisFrame(kBugReportControl);
  // A report played back must not write another.
  if (!asked || _reproduction) return;
  std::string error;
  StringTable& strings = _engine->strings();
  if (auto folder = WriteBugReport(*_engine, *_runRecorder, LevelRunEnd(), error)) {
    Log::Info("bug report written to " + folder->string());
    _bugReports.push_back(folder->string());
    _notice.Show(strings.Format("bugReport.saved", {folder->string()}));
    return;
  }
  // A failed report is shown to the player and also kept as an error, so the process exits with 1.
  _errors.push_back("bug report: " + error);
  _notice.Show(strings.Format("bugReport.failed", {error}));
}

// While the level runs this reads the live game; after it has ended it returns the state frozen by
// the LevelEndedMessage handler, as the ball and its map may be gone by then.
RunEndState Runner::LevelRunEnd() const {
  if (_levelEnd) return *_levelEnd;
  // frames() includes the start frame, so the last frame's number is one less: 413 frames end at
  // frame 412.
  return RunEndState::Of(*_engine, _runRecorder->level(), _runRecorder->frames() - 1, _levelResult);
}

// Prints where the run ended in any case, then compares all fields exactly, the ball's coordinates
// included. A level that never started is reported on its own, since a comparison would say
// nothing useful then.
void Runner::FinishReproduction() {
  const RunEndState end = LevelRunEnd();
  std::cout << "reproduce: " << _cl.reproduceFile << " ends at " << end.Describe() << "\n";
  if (!_runRecorder->running())
    _errors.push_back("reproduce: " + _cl.reproduceFile + ": the level did not start");
  else if (end != _reproduction->end)
    _errors.push_back("reproduce: " + _cl.reproduceFile + ": the run ends elsewhere than the player saw it: " +
                      _reproduction->end.Describe());
}

// Plays one frame as the rewind decides: a normal one, a standstill, or one in which the rewind
// has already played frames through ReplayedFrame. Only a normal frame is tracked for state hashes
// and can write a bug report. Notices age in all three cases, so they also run out while the game
// stands still.
void Runner::PlayFrame(double dt) {
  switch (_rewind->BeforeFrame(_frame)) {
    case Rewind::Step::Play:
      _runRecorder->BeginFrame(_frame, dt, _engine->input());
      // This count and _inEngineFrame let the level handlers tell whether a message came before
      // the engine's frame, early in it, or after its fixed steps.
      _stepsAtFrameStart = _engine->fixedStepsRun();
      _inEngineFrame = true;
      _engine->Frame(dt);
      _inEngineFrame = false;
      _demonstration->AfterFrame();
      _runRecorder->EndFrame();
      TrackStateHashes();
      _rewind->AfterFrame();
      // After EndFrame and the rewind's own bookkeeping, so the report covers the frame just
      // played.
      CheckBugReport();
      break;
    case Rewind::Step::Held:
      // The game stands still; a window shows the view wound back.
      if (_engine->options().display == EngineOptions::Display::Window) _engine->Render();
      break;
    case Rewind::Step::Replayed:
      if (_engine->options().display == EngineOptions::Display::Window) _engine->Render();
      break;
  }
  _notice.Tick(dt);
}

void Runner::ReplayedFrame(long frame, double dt) {
  // The level handlers read _frame, so it takes the replayed number while the engine runs;
  // otherwise a level started in here would be filed under the present frame. The real number is
  // put back at the end.
  const long realFrame = std::exchange(_frame, frame);
  _runRecorder->BeginFrame(frame, dt, _engine->input());
  _stepsAtFrameStart = _engine->fixedStepsRun();
  _inEngineFrame = true;
  _engine->Frame(dt, false);
  _inEngineFrame = false;
  _runRecorder->EndFrame();
  _frame = realFrame;
}

bool Runner::Screenshot(const std::string& file) {
  // Draws first, so the file shows the scene as it stands now, not the last picture drawn.
  _engine->Render(false);
  std::string error;
  if (!_engine->renderDevice().SavePng(file, &error)) {
    _errors.push_back("screenshot: " + error);
    return false;
  }
  return true;
}

int Runner::Run() {
  if (_cl.headless) {
    long frames = _cl.frames.value_or(-1);
    // -1 stands for running until the script is done. Without a script or a limit, a replay runs
    // through its last frame, and frames count from 0: a last frame of 99 means 100 frames. A
    // replay without changes runs for the default length.
    if (frames < 0 && !_hasScript) frames = _replay.changes().empty() ? kDefaultHeadlessFrames : _replay.LastFrame() + 1;
    // A script runs until its last step (or --frames, whichever comes first).
    while (frames < 0 ? !ScriptDone() : _frame < frames) {
      HeadlessFrame();
      if (_engine->quitRequested()) break;
    }
    return Finish();
  }
  // Taken just before the loop, so loading time does not count towards the first frame.
  _lastCounter = SDL_GetPerformanceCounter();
  FrameLoopCalls calls;
  calls.frame = [this] { return WindowFrame(); };
  // display.maxFps caps the rate (0: no cap, vsync alone paces the frames).
  calls.rate = [this] { return _engine->settings().GetInt("display.maxFps", _engine->scene().time().targetFrameRate); };
  // A replay or a script feeds no events to wake the loop, so it keeps the frame rate.
  calls.idle = [this] { return _cl.replayFile.empty() && !_hasScript ? _engine->IdleTime() : 0.0; };
  // An event can end the wait early, so the time really spent is measured. It is summed in
  // _idleWaited, which WindowFrame uses to tell waiting from a stall.
  calls.wait = [this](double seconds) {
    Uint64 before = SDL_GetPerformanceCounter();
    _engine->WaitForEvent(seconds);
    _idleWaited += static_cast<double>(SDL_GetPerformanceCounter() - before) / static_cast<double>(SDL_GetPerformanceFrequency());
  };
  calls.done = [this] { _exitCode = Finish(); };
  RunFrameLoop(std::move(calls));
  return _exitCode;
}

// Plays one frame with the time measured since the last. Returns false to end the loop, either
// when PumpEvents says so or when the --frames limit is reached.
bool Runner::WindowFrame() {
  if (!_engine->PumpEvents()) return false;
  Uint64 now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  // A stall (window dragged, debugger) must not become one huge step; an idle wait is no stall.
  _demonstration->BeforeFrame();
  // Never more than dt, so the rest cannot turn negative.
  double waited = std::min(_idleWaited, dt);
  _idleWaited = 0;
  // Only the part that was not waited for is capped at 0.1 s. With dt 1.5 and 1.0 waited, the 0.5
  // left becomes 0.1 and the frame takes 1.1 s; with dt 2.05 and 2.0 waited, all 2.05 s pass.
  dt = FrameTime(std::min(dt - waited, 0.1) + waited);
  _rewind->InputFrameBegun();
  ApplyInputForFrame();
  RecordControls();
  _fps.Tick(dt);
  PlayFrame(dt);
  ++_frame;
  return !(_cl.frames && _frame >= *_cl.frames);
}

// Builds the report from the fixed fields, then the game's summary, then the values the run
// collected. Later values replace earlier ones under the same key. Optional keys appear only when
// there is something to tell, so a missing "errors" means that none were noted.
nlohmann::json Runner::Report() const {
  const Time& t = _engine->scene().time();
  nlohmann::json report = {{"frames", _frame},
                           {"time", t.time},
                           {"seed", _cl.seed},
                           {"scene", _engine->scenePath()},
                           {"objects", _engine->scene().ObjectCount()},
                           {"won", _won},
                           {"messages", _messages}};
  auto game = GameReport::Summary(*_engine);
  for (auto it = game.begin(); it != game.end(); ++it) report[it.key()] = it.value();
  if (_demonstration->started() > 0)
    report["demonstrations"] = {{"started", _demonstration->started()}, {"reachedGoal", _demonstration->reachedGoal()}};
  if (!_replay.checkpoints().empty()) report["hashesChecked"] = _hashChecker.checked();
  if (!_logErrors.empty()) report["contentErrors"] = _logErrors;
  for (auto it = _report->values().begin(); it != _report->values().end(); ++it) report[it.key()] = it.value();
  if (!_bugReports.empty()) report["bugReports"] = _bugReports;
  if (_rewind && _rewind->replays() > 0) {
    report["rewinds"] = _rewind->replays();
    if (!_rewind->lastMismatch().empty()) report["rewindMismatch"] = _rewind->lastMismatch();
  }
  if (!_errors.empty()) report["errors"] = _errors;
  return report;
}

// Everything that can still add an error comes before the report and the final printout, so each
// problem appears in both. The exit code depends on _errors alone: content errors caught from the
// log are reported but do not make the run fail.
int Runner::Finish() {
  // A wait cut short by the frame limit never saw what it waited for.
  if (_hasScript && !ScriptDone() && _cl.frames && _frame >= *_cl.frames) {
    const ScriptStep& step = _script.steps()[_scriptStep];
    if (step.kind == ScriptStep::Kind::WaitFor)
      _errors.push_back("script: --frames " + std::to_string(*_cl.frames) + " ended the run at step [" +
                        std::to_string(_scriptStep) + "] while it was still waiting for \"" + step.text + "\"");
  }
  if (!_cl.screenshotFile.empty()) {
    std::string error;
    if (!_cl.overview) Screenshot(_cl.screenshotFile);
    else if (!SaveLevelOverview(*_engine, _cl.screenshotFile, error)) _errors.push_back("overview: " + error);
  }
  if (!_cl.recordFile.empty()) {
    std::string error;
    if (!_recording.Save(_cl.recordFile, error)) _errors.push_back("record: " + error);
  }
  if (!_cl.traceFile.empty()) {
    std::string error;
    if (!_trace.Save(_cl.traceFile, error)) _errors.push_back("trace: " + error);
  }
  if (_reproduction) FinishReproduction();
  if (_cl.headless) std::cout << DumpJson(Report()) << std::endl;
  for (const auto& e : _errors) std::cerr << "rollbound: " << e << "\n";
  return _errors.empty() ? 0 : 1;
}

}  // namespace rb
