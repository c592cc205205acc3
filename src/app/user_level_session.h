#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/replay.h"
#include "core/subscription.h"
#include "platform/scene/handle.h"
#include "userlevels/user_level_player.h"

namespace rb {

class GameObject;
class Scene;

// Plays players' levels in the level flow: serves the level's map as the resource
// kUserLevelMapPath, starts it as a menu would, and, once per frame after the frame's
// timers, records the controls held (or feeds the proof's, when watching).
//
// A run's frame 0 is the frame its map was built in; its frame time there is the fixed-step
// time left over, so a replay from a fresh start meets the fixed steps the same way. Later
// frame times are game time, so a run played with slow motion replays as it went.
class UserLevelSession : public IUserLevelPlayer {
 public:
  static constexpr const char* kUserLevelMapPath = "UserLevels/Playing";
  // A watched run gives up this long (seconds of game time) past the proof's own length.
  static constexpr double kWatchGrace = 10;

  explicit UserLevelSession(Scene& scene);
  ~UserLevelSession() override;

  bool Play(const LevelFile& level, std::string& error) override;
  bool Watch(const LevelFile& level, std::string& error) override;
  const LevelFile* Playing() const override { return _level ? &*_level : nullptr; }
  std::optional<LevelProof> WinningRun() const override { return _winningRun; }
  bool Save(const LevelFile& level, std::string& error) override;
  void Stop() override;

  // How a watched proof went: over once it won, its map went away or its time ran out.
  struct WatchResult {
    bool over = false;
    bool won = false;
    int stars = 0;
    double seconds = 0;
  };
  const WatchResult& watchResult() const { return _watch; }
  // The frame of the run that ended last; -1 before its map is built.
  long runFrame() const { return _frame; }

  // Called once a frame, after the frame's timers.
  void AfterFrame();

 private:
  bool Start(const LevelFile& level, bool watch, std::string& error);
  void BeginRun(GameObject& map);
  void RecordFrame(double dt);
  void FeedFrame(long frame);
  void OnWin();
  void EndWatch();

  Scene& _scene;
  std::optional<LevelFile> _level;
  bool _watching = false;
  Replay _run;        // the recording, or the proof being watched
  long _frame = -1;   // frame of the run; -1 before its map is built
  double _seconds = 0;
  Handle<GameObject> _map;
  Handle<GameObject> _driver;
  std::map<std::string, bool> _held;
  std::optional<LevelProof> _winningRun;
  WatchResult _watch;
  bool _won = false;
  Subscription _start;
  Subscription _winSeen;
};

// Makes the session of `scene` and sets it as the scene's IUserLevelPlayer.
void BindUserLevelSession(Scene& scene);

}  // namespace rb
