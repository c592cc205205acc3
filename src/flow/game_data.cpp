/*
 * Holds one lazily made GameData that the rest of the game shares. Stars, level and coins become
 * stored properties on their first access, sound and music are passed on to SoundSwitches, and the
 * highest level and chapter go straight to the store. The level being played is a raw pointer
 * whose owner is kept beside it when it comes from here: a record made for a map outside the
 * worlds, or the fallback world.
 */
#include "flow/game_data.h"

#include "core/saturating.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "progress/assist_settings.h"
#include "progress/game_storage.h"
#include "progress/ghost_setting.h"
#include "progress/item.h"
#include "progress/map.h"
#include "progress/world.h"
#include "sound/sound_switches.h"

namespace rb {

namespace {

constexpr const char* kFirstWorldPath = "Data/Chapter/Chapter 1";

std::unique_ptr<GameData>& InstanceSlot() {
  static std::unique_ptr<GameData> instance;
  return instance;
}

}  // namespace

GameData& GameData::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot.reset(new GameData());
  return *slot;
}

// References to properties taken from the old instance end with it; the next Instance() starts
// from the store again.
void GameData::ResetForTests() {
  InstanceSlot().reset();
  SoundSwitches::ResetForTests();
  AssistSettings::ResetForTests();
  ResetGhostSettingForTests();
  GameStorage::ResetForTests();
}

void GameData::PlayMapOutsideWorlds(const std::string& path, const std::string& progressName) {
  _outsideMap = std::make_shared<Map>();
  _outsideMap->endMap = true;
  _outsideMap->progressName = progressName;
  // _curMap does not own the record, so _outsideMap must hold it for as long as it is played. A
  // filled _outsideMapPath is what makes LevelMapPath pass over Lv.
  _curMap = _outsideMap.get();
  _outsideMapPath = path;
}

std::string GameData::LevelMapPath() {
  if (!_outsideMapPath.empty()) return _outsideMapPath;
  return "MyMaps/map_" + std::to_string(Lv().Value());
}

IntReactiveProperty& GameData::StarOnMap() {
  if (!_star) _star.emplace("Star", -1);
  return _star->Property();
}

IntReactiveProperty& GameData::Lv() {
  if (!_lv) {
    // The highest level rises before "Level" is written, as soon as a higher level is chosen.
    _lv.emplace("Level", 1, [this](const int& value) {
      // With a highest level of 7, choosing 3 leaves it at 7 and choosing 8 makes it 8. The setter
      // itself writes whatever it gets, so this test is what stops it from going down.
      if (HighestLevelInChapter() < value) SetHighestLevelInChapter(value);
    });
  }
  return _lv->Property();
}

BoolReactiveProperty& GameData::Sound() { return SoundSwitches::Sound(); }

BoolReactiveProperty& GameData::Music() { return SoundSwitches::Music(); }

IntReactiveProperty& GameData::Coin() {
  if (!_coin) _coin.emplace("Coin", defaultCoin);
  return _coin->Property();
}

// Callers must be ready for null. A failure is not remembered, so the next call tries to load
// again.
Map* GameData::CurrentMap() {
  if (_curMap) return _curMap;
  Resources* assets = GameStorage::Assets();
  if (!assets) {
    Log::Error("GameData: no resources bound, cannot load \"" + std::string(kFirstWorldPath) + "\"");
    return nullptr;
  }
  std::vector<JsonError> errors;
  auto world = assets->Record<World>(kFirstWorldPath, &errors);
  if (!world || world->maps.empty()) {
    std::string why = !world ? "cannot be loaded" : "has no levels";
    Log::Error("GameData: the first world " + assets->FileLabel(kFirstWorldPath) + " " + why +
               "; no level to fall back to");
    return nullptr;
  }
  // The world is held before a pointer into its maps is taken; otherwise the record could be freed
  // with the last reference to it.
  _fallbackWorld = world;
  _curMap = &world->maps.front();
  return _curMap;
}

bool GameData::EnoughCoin(int coin) {
  // A price equal to the balance is paid: 50 coins cover a price of 50 and leave 0.
  if (Coin().Value() < coin) return false;
  Coin().SetValue(SaturatingSub(Coin().Value(), coin));
  return true;
}

int GameData::HighestLevelInChapter() const { return GameStorage::Store().GetInt("hightest_lv_", 1); }

void GameData::SetHighestLevelInChapter(int value) { GameStorage::Store().SetInt("hightest_lv_", value); }

int GameData::HighestChapterId() const { return GameStorage::Store().GetInt("hightest_chapter_id_", 1); }

void GameData::SetHighestChapterId(int value) {
  Log::Info("hightest_chapter_id_ " + std::to_string(value));
  if (value >= HighestChapterId()) GameStorage::Store().SetInt("hightest_chapter_id_", value);
}

std::shared_ptr<Item> GameData::LoadItem(std::shared_ptr<Item>& slot, const char* path, const char* logPrefix) {
  // A loaded item is kept for later calls. A failed load leaves the slot null, so each later call
  // tries and logs again.
  if (slot) return slot;
  if (Resources* assets = GameStorage::Assets()) slot = assets->Record<Item>(path);
  Log::Info(std::string(logPrefix) + (slot ? "True" : "False"));
  return slot;
}

std::shared_ptr<Item> GameData::Magnet() { return LoadItem(_magnet, "Item/Magnet", "Get Magget "); }

std::shared_ptr<Item> GameData::Life() { return LoadItem(_life, "Item/Life", "Get Life "); }

}  // namespace rb
