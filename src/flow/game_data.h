#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive_property.h"
#include "flow/current_screen.h"
#include "flow/type_screen.h"
#include "progress/stored_value.h"

namespace rb {

class Item;
class Map;
class World;
struct PlayerSetting;

// The one process-wide game state: level number, coins, the running level's
// stars and coins, sound and music switches, the revive checkpoint, the world and
// level being played, the item assets and the ball tuning. Created on first use.
//
// Persisted properties are made on their first read from their store key and
// write the key on every change (so once at creation too). Main thread only.
class GameData {
 public:
  static GameData& Instance();
  // Drops the instance, the sound switches and the storage bindings (GameStorage)
  // so tests start from a fresh install.
  static void ResetForTests();

  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // Stars of the running level as the index of the last one: -1 none, 0 one, 2 three. "Star".
  IntReactiveProperty& StarOnMap();
  // Level being played or last chosen; also the number of its map template. "Level".
  IntReactiveProperty& Lv();
  BoolReactiveProperty& Sound();  // "Sound", 1 = on
  BoolReactiveProperty& Music();  // "Music", 1 = on
  IntReactiveProperty& Coin();    // coin balance, "Coin"
  // Coins collected in the running level; not persisted.
  IntReactiveProperty& CoinInMap() { return _coinInMap; }

  int defaultCoin = 0;
  // Id of the checkpoint the ball last passed: where it revives.
  int idCheckPoint = 0;

  const std::shared_ptr<World>& CurrentWorld() const { return _currentWorld; }
  void SetCurrentWorld(std::shared_ptr<World> world) { _currentWorld = std::move(world); }
  // The level record being played; before one is chosen, the first level of the
  // first world. Maps live inside World assets and carry mutable progress, so not const.
  Map* CurrentMap();
  // Choosing a level ends a map played outside the worlds.
  void SetCurrentMap(Map* map) {
    _curMap = map;
    _outsideMapPath.clear();
  }
  // Plays the map template `path` (a gallery) in place of a level's. It gets a level
  // record of its own, id 0 and last of the game, so its wins touch no level's progress;
  // Lv, a saved value, is left as it was. A player's level passes its `progressName` (see
  // Map::progressName) to keep its own stars and best time.
  void PlayMapOutsideWorlds(const std::string& path, const std::string& progressName = "");
  // The map template of the running level: the one played outside the worlds, else
  // "MyMaps/map_" + Lv.
  std::string LevelMapPath();

  int CurrentStarAtCheckPoint = 0;

  // Pays `coin` when the balance allows it; false (and nothing paid) otherwise.
  bool EnoughCoin(int coin);

  // Highest level number reached, "hightest_lv_"; read from the store on every call.
  int HighestLevelInChapter() const;
  void SetHighestLevelInChapter(int value);
  // Highest world id reached, "hightest_chapter_id_"; never goes down.
  int HighestChapterId() const;
  void SetHighestChapterId(int value);

  // The item assets "Item/Magnet" and "Item/Life"; null while they cannot be loaded.
  std::shared_ptr<Item> Magnet();
  std::shared_ptr<Item> Life();

  // Ball tuning from the remote settings; null until some arrive.
  std::shared_ptr<::rb::PlayerSetting> PlayerSetting;
  ::rb::CurrentScreen CurrentScreen;
  // Seconds since the running level started.
  int Duration = 0;
  // The running level was played with an assist (slow motion); cleared when a level starts.
  bool Assisted = false;
  // The running level plays its shipped solution for the player to watch ("Show me"):
  // it pays nothing and is no win.
  bool Demonstration = false;
  // The in-level skin pickup gives its skin at once (read by the win screen).
  bool RecieveStraightSkin = false;
  // Every world in menu order; set by the world menu.
  std::vector<std::shared_ptr<World>> TotalWorld;

 private:
  GameData() = default;
  std::shared_ptr<Item> LoadItem(std::shared_ptr<Item>& slot, const char* path, const char* logPrefix);

  std::optional<StoredValue<int>> _star;
  std::optional<StoredValue<int>> _lv;
  std::optional<StoredValue<int>> _coin;
  IntReactiveProperty _coinInMap{0};
  std::shared_ptr<World> _currentWorld;
  Map* _curMap = nullptr;
  // Keeps the fallback world (and so its maps) alive while _curMap points into it.
  std::shared_ptr<World> _fallbackWorld;
  std::string _outsideMapPath;
  std::shared_ptr<Map> _outsideMap;
  std::shared_ptr<Item> _magnet;
  std::shared_ptr<Item> _life;
};

}  // namespace rb
