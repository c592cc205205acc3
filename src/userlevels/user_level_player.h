#pragma once

#include <optional>
#include <string>

#include "userlevels/level_file.h"

namespace rb {

// Plays players' levels in the level flow; the app, which owns recordings, provides it as a
// scene service (scene().Service<IUserLevelPlayer>()), so screens below it can start levels.
class IUserLevelPlayer {
 public:
  virtual ~IUserLevelPlayer() = default;

  // Starts `level` from its start on the next frame, as a menu starts a level, and records
  // the run. False, with the reason, when it cannot be started.
  virtual bool Play(const LevelFile& level, std::string& error) = 0;
  // Starts `level` with its proof run driving the ball ("show me"); false without a proof.
  virtual bool Watch(const LevelFile& level, std::string& error) = 0;
  // The level started by Play or Watch; none when no player's level runs.
  virtual const LevelFile* Playing() const = 0;
  // The run recorded since the level last started from the beginning, once it reached the
  // win screen: what a save keeps as the level's proof. None before that, and while watching.
  virtual std::optional<LevelProof> WinningRun() const = 0;
  // Writes `level` to the player's levels folder (see LevelFolder::Write). When its proof is
  // the run WinningRun recorded, it is known to win: "My levels" shows it proven at once.
  virtual bool Save(const LevelFile& level, std::string& error) = 0;
  // Forgets the running level and its recording; the level flow is left as it is.
  virtual void Stop() = 0;
};

}  // namespace rb
