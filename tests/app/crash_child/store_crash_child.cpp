// Plays a fixed session of player actions (wins, skin and item purchases, a pick) against a
// store file, and dies by SIGKILL right before its Nth store write or commit when asked.
//
//   store_crash_child STORE_FILE KILL_AT
//
// KILL_AT 0 plays to the end. Prints "begin N LABEL" before action N, "state N JSON" (the whole
// store) after it, and "points P" at the end: the writes and commits a kill may land on.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/content_roots.h"
#include "core/message_broker.h"
#include "crash_child/store_dump.h"
#include "flow/game_data.h"
#include "menus/cell_selected_ball.h"
#include "menus/popup_selected_ball.h"
#include "platform/base/local_clock.h"
#include "platform/base/log.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/button.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/item.h"
#include "progress/game_storage.h"
#include "progress/world.h"
#include "screens/popup_win.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// Passes everything to the store on disk; once armed, counts the writes and the outermost
// commits and dies at the chosen one, before it reaches the disk.
class KillingStore : public IKeyValueStore {
 public:
  // Keeps a reference, so the inner store must outlive this one.
  KillingStore(IKeyValueStore& inner, int killAt) : _inner(inner), _killAt(killAt) {}

  // Writes before this call pass through without being counted, so setup does not shift the kill
  // numbers.
  void Arm() { _armed = true; }
  int Points() const { return _points; }

  int GetInt(const std::string& key, int defaultValue) override { return _inner.GetInt(key, defaultValue); }
  void SetInt(const std::string& key, int value) override {
    // Counted before the write is passed on: a kill here leaves the key as it was.
    Point();
    _inner.SetInt(key, value);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return _inner.GetString(key, defaultValue);
  }
  void SetString(const std::string& key, const std::string& value) override {
    Point();
    _inner.SetString(key, value);
  }
  bool HasKey(const std::string& key) override { return _inner.HasKey(key); }
  void DeleteKey(const std::string& key) override {
    Point();
    _inner.DeleteKey(key);
  }
  void DeleteAll() override {
    Point();
    _inner.DeleteAll();
  }
  std::vector<std::string> Keys() override { return _inner.Keys(); }
  void BeginTransaction() override {
    // The depth is tracked even while unarmed, so begins and ends stay paired whenever arming
    // happens.
    ++_depth;
    _inner.BeginTransaction();
  }
  bool EndTransaction() override {
    // Inner ends commit nothing by themselves and are not counted. Two writes inside two nested
    // transactions make three points: one for each write and one for the outer end.
    if (--_depth == 0) Point();
    return _inner.EndTransaction();
  }

 private:
  void Point() {
    if (!_armed) return;
    // The count is raised before it is compared, so the first point is 1 and a killAt of 0 never
    // matches.
    if (++_points == _killAt) {
      // SIGKILL cannot be caught and skips the flush at exit, so buffered lines would be lost
      // without this.
      std::fflush(stdout);
      std::raise(SIGKILL);
    }
  }

  IKeyValueStore& _inner;
  int _killAt;
  int _points = 0;
  int _depth = 0;
  bool _armed = false;
};

// False when the path leads nowhere, the object has no button, or the button does not take the
// click.
bool Press(GameObject& owner, const std::string& path) {
  GameObject* part = ResolveObjectPath(owner, path);
  Button* button = part ? part->GetComponent<Button>() : nullptr;
  return button && button->Click();
}

// The shop's cell of a skin that matches, among those the list shows.
CellSelectedBall* Cell(Scene& scene, const std::function<bool(BallData&)>& wanted) {
  for (auto* cell : scene.FindAll<CellSelectedBall>())
    if (cell->isActiveAndEnabled() && cell->ballData() && wanted(*cell->ballData())) return cell;
  return nullptr;
}

// Returns 0 when the session ends, 2 if the scene does not load, 3 if there are no worlds and 4 if
// an action fails. A kill gives no return value at all, so the caller can tell it from a failure.
int Play(const std::string& file, int killAt) {
  VirtualLocalClock clock;
  // A virtual clock, moved on by step below, makes stored times the same in each run, so states
  // can be compared.
  LocalClock::Set(&clock);
  auto disk = SqliteStore::Open(file);
  KillingStore store(*disk, killAt);
  HeadlessGame::Options options;
  options.contentRoots = ContentRoots("");
  HeadlessGame game(options);
  // Bound before the scene loads, so what the scene reads and writes goes through the counting
  // store.
  GameStorage::BindStore(&store);
  if (!game.LoadScene("Scenes/Main")) return 2;
  auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      game.Step();
      clock.Advance(Time::kHeadlessFrame);
    }
  };
  step(10);
  auto& data = GameData::Instance();
  if (data.TotalWorld.empty()) return 3;
  // Enough coins for the purchases, set before arming so they belong to state 0.
  data.Coin().SetValue(1500);
  // Stored values write their default when first read; read them all now so those writes
  // stay out of the actions.
  data.Lv();
  data.StarOnMap();
  for (auto& world : data.TotalWorld) {
    world->unlock();
    world->UnlockTime();
    world->complete();
    for (auto& map : world->maps) {
      map.star();
      map.Unlock();
    }
  }
  for (auto item : {data.Life(), data.Magnet()})
    if (item) item->Amount();
  for (auto& ball : BallDataManager::Instance().BallDatas()) {
    ball->unlock();
    ball->isPick();
  }
  store.Arm();
  // The dump reads the disk store directly, so it shows what was really written.
  std::printf("state 0 %s\n", nlohmann::json(testing::DumpStore(*disk)).dump().c_str());

  Scene& scene = game.scene();
  std::shared_ptr<World> world = data.TotalWorld[0];
  auto level = [&](int lv) {
    data.SetCurrentWorld(world);
    // Levels count from 1 and maps from 0: level 3 takes maps[2] and gets 23 coins. The first
    // world needs at least three maps.
    data.SetCurrentMap(&world->maps[static_cast<std::size_t>(lv - 1)]);
    data.Lv().SetValue(lv);
    data.CoinInMap().SetValue(20 + lv);
    return true;
  };
  auto star = [&](int value) {
    data.StarOnMap().SetValue(value);
    return true;
  };
  auto win = [&] {
    MessageBroker::Default().Publish(PopupWin::Message{});
    // Gives the game two frames to react to the message before the state is printed.
    step(2);
    return true;
  };
  auto openShop = [&] {
    MessageBroker::Default().Publish(PopupSelectedBall::Message{});
    step(2);
  };
  auto openSkins = [&] {
    openShop();
    game.Click("Main/PopupSelectedBall/Panel/BallTab");
    step(1);
  };
  auto buySkin = [&] {
    openSkins();
    // Takes the first shown skin that is still locked, has a price and can be paid for; with none
    // the action fails and the run ends with 4.
    CellSelectedBall* cell = Cell(scene, [&](BallData& b) {
      return !b.unlock().Value() && b.price > 0 && b.price <= data.Coin().Value();
    });
    return cell && Press(cell->gameObject(), "Coin");
  };
  auto pickSkin = [&] {
    openSkins();
    CellSelectedBall* cell = Cell(scene, [](BallData& b) { return b.unlock().Value() && !b.isPick().Value(); });
    return cell && Press(cell->gameObject(), "Pick");
  };
  auto buyItem = [&](const std::string& item) {
    openShop();
    if (!game.Click("Main/PopupSelectedBall/Panel/ItemTab")) return false;
    step(1);
    return game.Click("Main/PopupSelectedBall/Panel/Items/" + item + "/Coin");
  };

  // The order is fixed so that kill number N falls on the same write in each run. "win 3 again"
  // repeats the win without choosing a level first, and the second purchases start from what the
  // earlier ones left.
  const std::vector<std::pair<std::string, std::function<bool()>>> actions = {
      {"level 1", [&] { return level(1); }},   {"star 2", [&] { return star(2); }},
      {"win 1", win},                          {"buy skin", buySkin},
      {"buy life", [&] { return buyItem("Life"); }},
      {"level 2", [&] { return level(2); }},   {"star 1", [&] { return star(1); }},
      {"win 2", win},                          {"buy magnet", [&] { return buyItem("Magnet"); }},
      {"pick skin", pickSkin},                 {"level 3", [&] { return level(3); }},
      {"star 0", [&] { return star(0); }},     {"win 3", win},
      {"win 3 again", win},                    {"buy skin", buySkin},
      {"buy life", [&] { return buyItem("Life"); }},
  };
  for (std::size_t i = 0; i < actions.size(); ++i) {
    std::printf("begin %zu %s\n", i + 1, actions[i].first.c_str());
    // Flushed before the action starts, so after a kill the output still names the action that was
    // cut off, along with the last finished state.
    std::fflush(stdout);
    if (!actions[i].second()) {
      std::printf("failed %zu %s\n", i + 1, actions[i].first.c_str());
      return 4;
    }
    std::printf("state %zu %s\n", i + 1, nlohmann::json(testing::DumpStore(*disk)).dump().c_str());
  }
  // The highest KILL_AT that still hits something; a larger one plays to the end.
  std::printf("points %d\n", store.Points());
  // Both globals point at locals of this function and must be cleared before those are destroyed.
  GameStorage::BindStore(nullptr);
  LocalClock::Set(nullptr);
  return 0;
}

}  // namespace
}  // namespace rb

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s STORE_FILE KILL_AT\n", argv[0]);
    return 1;
  }
  rb::Log::SetEnabled(false);
  // atoi turns text that is not a number into 0, which plays to the end.
  return rb::Play(argv[1], std::atoi(argv[2]));
}
