#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/ball_trace.h"
#include "app/command_line.h"
#include "app/fps_counter.h"
#include "app/notice_overlay.h"
#include "app/run_end_state.h"
#include "app/replay.h"
#include "app/script.h"
#include "app/state_hash_track.h"
#include "core/subscription.h"
#include "platform/input/input_event.h"

namespace rb {

class DemonstrationPlayer;
class Engine;
class GameReport;
class VirtualLocalClock;
class RunReport;
class RunRecorder;
struct BugReport;
class Rewind;

// Runs the game from a command line: a window, or headless with replays and
// scripts, and ends with the screenshot and the report.
class Runner {
 public:
  explicit Runner(CommandLine commandLine);
  ~Runner();

  // Builds the engine and opens the first scene; false (with the reason on stderr) when it cannot.
  bool Start();
  // Runs until the window closes or the headless run ends; returns the exit code.
  // In a browser a window run returns at once and goes on in the page's frames.
  int Run();

  // One frame of the headless path (used by tests).
  void HeadlessFrame();
  Engine& engine() { return *_engine; }
  nlohmann::json Report() const;
  // The level run being played, from its level's start.
  const RunRecorder& runRecorder() const { return *_runRecorder; }
  // The rewind of the running level; null before Start.
  const Rewind* rewind() const { return _rewind.get(); }

 private:
  // One frame of a window run; false once it is over.
  bool WindowFrame();
  void ApplyInputForFrame();
  void RecordControls();
  // This frame's engine work, unless the rewind holds the frame or spends it replaying.
  void PlayFrame(double dt);
  // One unseen frame of a level the rewind plays again, numbered `frame`.
  void ReplayedFrame(long frame, double dt);
  // This frame's time step: the replay's when it has one, else `measured`.
  double FrameTime(double measured);
  // Hashes the state into the recording and checks it against the replay, at a frame's end.
  void TrackStateHashes();
  bool ScriptDone() const { return _scriptStep >= _script.steps().size(); }
  void AdvanceScript(double dt);
  // Feeds this frame's changes of a replay step; true once its last change is in.
  bool StepReplay(const ScriptStep& step);
  // Feeds a replay's control change as the key or pad button that holds that control.
  void FeedControlAsDevice(const std::string& control, bool held, ScriptStep::Via via, const std::string& label);
  void CheckFocus(const std::string& path);
  // Feeds this frame's pointer event of a drag step (its frame count in `frame`); true once let go.
  bool StepDrag(const ScriptStep& step, long frame);
  bool Screenshot(const std::string& file);
  // Writes a bug report when F8 or the settings' button asked for one this frame.
  void CheckBugReport();
  // Where the level run stands, or stood when its level ended.
  RunEndState LevelRunEnd() const;
  // Says where a --reproduce run ended and whether that is where the player was.
  void FinishReproduction();
  int Finish();

  CommandLine _cl;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<RunReport> _report;
  std::unique_ptr<GameReport> _gameReport;
  std::unique_ptr<DemonstrationPlayer> _demonstration;  // "Show me" from the pause screen
  std::unique_ptr<RunRecorder> _runRecorder;  // the level run being played, a scene service
  std::unique_ptr<Rewind> _rewind;
  std::unique_ptr<VirtualLocalClock> _clock;  // headless runs only
  Replay _replay;
  bool _replaying = false;  // _replay feeds this run (--replay or --reproduce)
  std::unique_ptr<BugReport> _reproduction;  // the report --reproduce plays back
  bool _bugReportWanted = false;
  std::vector<std::string> _bugReports;  // folders written this run
  NoticeOverlay _notice;
  std::string _levelResult = "playing";    // of the level run: "won" or "lost" once shown
  std::optional<RunEndState> _levelEnd;    // where the run stood when its level ended
  long _stepsAtFrameStart = 0;
  Replay _recording;
  StateHashRecorder _hashRecorder{_recording};
  StateHashChecker _hashChecker{_replay};
  long _stepsAtStart = 0;  // fixed steps the engine ran before the first frame
  BallTrace _trace;
  Script _script;
  std::size_t _scriptStep = 0;
  Replay _scriptReplay;
  // Frame 0 of the running replay step: its level started kDirectStartLevelFrame later.
  long _scriptReplayStart = 0;
  bool _scriptReplayRunning = false;
  int _scriptReplayAligning = -1;   // frames waited for the fixed step to line up; -1 when not aligning
  // 1/60 s frames and 0.02 s steps line up every 6 frames; a frozen clock never does.
  static constexpr int kReplayAlignFrames = 6;
  long _scriptReplayWaitFrom = -1;  // frame the step began waiting for its level to start; -1 when not waiting
  long _scriptReplayFed = -1;       // last replay frame whose changes were fed
  long _lastLevelStartFrame = -1;   // frame in which a level last started
  bool _inEngineFrame = false;
  long _lastLevelStartSteps = 0;
  long _levelStarts = 0;            // levels started so far
  long _levelStartsReplayed = 0;    // of those, the ones a replay step has played
  // Checks the running replay step's state hashes, from its level's start.
  std::unique_ptr<StateHashChecker> _scriptHashChecker;
  long _scriptReplaySteps = 0;      // fixed steps run at the replay step's frame 0
  // A recording made with --level or --map starts its level in its first frame, after
  // that frame's fixed steps (none yet).
  static constexpr long kDirectStartLevelFrame = 0;
  static constexpr long kDirectStartStepsBeforeLevel = 0;
  // A replay step gives up when no level starts within this many frames.
  static constexpr long kReplayLevelWaitFrames = 600;
  double _scriptClock = 0;
  // Releases of the keys and buttons a tap step pressed, fed at the next frame's start.
  std::vector<InputEvent> _pendingReleases;
  long _frame = 0;
  std::uint64_t _lastCounter = 0;  // performance counter at the last window frame
  double _idleWaited = 0;  // seconds the loop waited for events since the last window frame
  int _exitCode = 0;
  std::map<std::string, bool> _lastControls;
  std::vector<std::string> _messages;
  std::vector<std::string> _logErrors;
  bool _won = false;
  std::vector<std::string> _errors;
  bool _hasScript = false;
  Subscription _spy;
  Subscription _logSink;
  Subscription _levelStart;
  Subscription _levelStarted;
  Subscription _freshLevelStarts;
  Subscription _levelBuilding;
  FpsCounter _fps;
  Subscription _fpsOverlay;
  Subscription _noticeOverlay;
  Subscription _bugReportAsked;
  Subscription _levelEnded;
  Subscription _controlChanges;
  Subscription _rewindOverlay;
};

}  // namespace rb
