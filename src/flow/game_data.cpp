#include "flow/game_data.h"

#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/store/memory_store.h"
#include "progress/item.h"
#include "progress/map.h"
#include "progress/world.h"

namespace rb {

namespace {

constexpr const char* kFirstWorldPath = "Data/Chapter/Chapter 1";

std::unique_ptr<GameData>& InstanceSlot() {
  static std::unique_ptr<GameData> instance;
  return instance;
}

MemoryStore& FallbackStore() {
  static MemoryStore store;
  return store;
}

IKeyValueStore*& BoundStore() {
  static IKeyValueStore* store = nullptr;
  return store;
}

Resources*& BoundResources() {
  static Resources* resources = nullptr;
  return resources;
}

}  // namespace

GameData& GameData::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot.reset(new GameData());
  return *slot;
}

void GameData::ResetForTests() {
  InstanceSlot().reset();
  BoundStore() = nullptr;
  BoundResources() = nullptr;
  FallbackStore().DeleteAll();
}

void GameData::BindStore(IKeyValueStore* store) { BoundStore() = store; }

IKeyValueStore& GameData::Store() {
  IKeyValueStore* store = BoundStore();
  return store ? *store : FallbackStore();
}

void GameData::BindResources(Resources* resources) { BoundResources() = resources; }

Resources* GameData::Assets() { return BoundResources(); }

std::unique_ptr<IntReactiveProperty> GameData::MakeStoredInt(const char* key, int defaultValue) {
  auto property = std::make_unique<IntReactiveProperty>(Store().GetInt(key, defaultValue));
  std::string name = key;
  _writers += property->Subscribe([name](const int& value) { Store().SetInt(name, value); });
  return property;
}

std::unique_ptr<BoolReactiveProperty> GameData::MakeStoredFlag(const char* key) {
  // A flag is on only when stored as exactly 1.
  auto property = std::make_unique<BoolReactiveProperty>(Store().GetInt(key, 1) == 1);
  std::string name = key;
  _writers += property->Subscribe([name](const bool& value) { Store().SetInt(name, value ? 1 : 0); });
  return property;
}

IntReactiveProperty& GameData::StarOnMap() {
  if (!_star) _star = MakeStoredInt("Star", -1);
  return *_star;
}

IntReactiveProperty& GameData::Lv() {
  if (!_lv) {
    _lv = std::make_unique<IntReactiveProperty>(Store().GetInt("Level", 1));
    // The highest level rises before "Level" is written, as soon as a higher level is chosen.
    _writers += _lv->Subscribe([this](const int& value) {
      if (HighestLevelInChapter() < value) SetHighestLevelInChapter(value);
      Store().SetInt("Level", value);
    });
  }
  return *_lv;
}

BoolReactiveProperty& GameData::Sound() {
  if (!_sound) _sound = MakeStoredFlag("Sound");
  return *_sound;
}

BoolReactiveProperty& GameData::Music() {
  if (!_music) _music = MakeStoredFlag("Music");
  return *_music;
}

IntReactiveProperty& GameData::Coin() {
  if (!_coin) _coin = MakeStoredInt("Coin", defaultCoin);
  return *_coin;
}

IntReactiveProperty& GameData::CoinInMap() {
  if (!_coinInMap) _coinInMap = std::make_unique<IntReactiveProperty>(0);
  return *_coinInMap;
}

Map* GameData::CurrentMap() {
  if (_curMap) return _curMap;
  Resources* assets = Assets();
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
  _fallbackWorld = world;
  _curMap = &world->maps.front();
  return _curMap;
}

bool GameData::EnoughCoin(int coin) {
  if (Coin().Value() < coin) return false;
  Coin().SetValue(Coin().Value() - coin);
  return true;
}

int GameData::HighestLevelInChapter() const { return Store().GetInt("hightest_lv_", 1); }

void GameData::SetHighestLevelInChapter(int value) { Store().SetInt("hightest_lv_", value); }

int GameData::HighestChapterId() const { return Store().GetInt("hightest_chapter_id_", 1); }

void GameData::SetHighestChapterId(int value) {
  Log::Info("hightest_chapter_id_ " + std::to_string(value));
  if (value >= HighestChapterId()) Store().SetInt("hightest_chapter_id_", value);
}

std::shared_ptr<Item> GameData::LoadItem(std::shared_ptr<Item>& slot, const char* path, const char* logPrefix) {
  if (slot) return slot;
  if (Resources* assets = Assets()) slot = assets->Record<Item>(path);
  Log::Info(std::string(logPrefix) + (slot ? "True" : "False"));
  return slot;
}

std::shared_ptr<Item> GameData::Magnet() { return LoadItem(_magnet, "Item/Magnet", "Get Magget "); }

std::shared_ptr<Item> GameData::Life() { return LoadItem(_life, "Item/Life", "Get Life "); }

}  // namespace rb
