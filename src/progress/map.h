#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/reactive_property.h"
#include "platform/scene/type_builder.h"
#include "progress/stored_value.h"

namespace rb {

// One level of a world. `id` is the global level number: index i of world w has
// id (w - 1) * 15 + i + 1, and it names the level's map template and store keys.
// Progress flags are read from the store on first access and written on every change.
class Map {
 public:
  int id = 0;
  bool endMap = false;  // the last level of the whole game: winning it opens nothing
  // A player's level keeps its stars and best time under its own name ("Star_UserLevel_" +
  // name); empty for the game's levels.
  std::string progressName;

  static void Describe(TypeBuilder<Map>& t);

  // Best result as stars - 1 (-1 none .. 2 three stars), "Star_Level_" + id.
  IntReactiveProperty& star();
  // "Unlock_Level_" + id; level 1 is open from the first run.
  BoolReactiveProperty& Unlock();
  // The first-win coin bonus was paid; read and written straight through the store.
  bool GetRewardFirstTime() const;
  void SetGetRewardFirstTime(bool value);

  // Keeps the best result: a lower value changes nothing.
  void SetStar(int value);
  // Seconds of the best run (most stars, then fewest seconds), "Time_Level_" + id;
  // -1 while none is known (a save from before times were kept).
  int BestSeconds() const;
  // The best run was played with an assist (rewind, slow motion), "TimeAssisted_Level_" + id.
  bool BestAssisted() const;
  // Keeps the better of this run and the best so far: more stars, or as many in fewer
  // seconds. True when this run is the new best. Whether the run was assisted is kept with
  // its time and never makes it better or worse.
  bool RecordRun(int star, int seconds, bool assisted = false);

  std::string StarKey() const;
  std::string UnlockKey() const;
  std::string RewardFirstTimeKey() const;
  std::string BestTimeKey() const;
  std::string BestAssistedKey() const;

 private:
  // Made on first use; movable, so the vector of maps inside a world can move them.
  std::optional<StoredValue<int>> _star;
  std::optional<StoredValue<bool>> _unlock;
};

}  // namespace rb
