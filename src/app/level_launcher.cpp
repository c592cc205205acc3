/*
 * Starts a level or a loose map template without going through a menu. Both functions check the
 * request first, then fill GameData, warm the level and hand back a subscription that publishes
 * ClickPlayMessage on the next frame. GameStorage must have its resources bound beforehand,
 * otherwise both fail with a message.
 */
#include "app/level_launcher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "menus/level_map_check.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/game_storage.h"
#include "progress/world.h"

namespace rb {

Subscription StartLevelDirectly(Scene& scene, int level, std::string* error) {
  auto fail = [&](const std::string& why) {
    Log::Error(why);
    if (error) *error = why;
    return Subscription{};
  };
  Resources* resources = GameStorage::Assets();
  if (!resources) return fail("no content to start level " + std::to_string(level) + " from");
  int firstPlayable = 0, lastPlayable = 0;
  // A world record that does not load may be the one that holds the level: say so.
  std::string unreadable;
  // Chapters must be numbered from 1 without a gap, as the first missing one ends the search: with
  // 1, 2 and 4 present, 4 is not looked at.
  for (int chapter = 1;; ++chapter) {
    std::string path = "Data/Chapter/Chapter " + std::to_string(chapter);
    if (!resources->Exists(path)) break;
    std::vector<JsonError> errors;
    auto world = resources->Record<World>(path, &errors);
    if (!world) {
      // An unreadable world does not stop the search, because a later one may hold the level; the
      // note is used only if none does.
      unreadable += "; the world record " + resources->FileLabel(path) + " cannot be read" +
                    (errors.empty() ? std::string() : ": " + errors.front().ToString());
      continue;
    }
    for (auto& map : world->maps) {
      // Listed levels whose maps have not shipped yet cannot be played.
      if (!HasLevelMap(map.id)) continue;
      // Zero means no playable level yet. This keeps the first one met, not the smallest, so the
      // range in the message relies on ascending order: 3, 4, 7 reads as 3 to 7.
      if (!firstPlayable) firstPlayable = map.id;
      lastPlayable = std::max(lastPlayable, map.id);
      if (map.id != level) continue;
      GameData& data = GameData::Instance();
      data.SetCurrentWorld(world);
      // The pointer leads into the world's own list of maps, so it holds only while that record
      // lives and the list is not rebuilt.
      data.SetCurrentMap(&map);
      data.Lv().SetValue(level);
      // Only the resources are passed in, so the level state has to be set before this call.
      GamePlayManager::WarmCurrentLevel(*resources);
      return scene.gameTimers().NextFrame([] { MessageBroker::Default().Publish(ClickPlayMessage{}); });
    }
  }
  std::string why = "there is no level " + std::to_string(level);
  if (firstPlayable)
    why += " to play (levels " + std::to_string(firstPlayable) + " to " + std::to_string(lastPlayable) + " have maps)";
  return fail(why + unreadable);
}

Subscription StartMapDirectly(Scene& scene, const std::string& path, std::string* error) {
  Resources* resources = GameStorage::Assets();
  std::string why;
  if (!resources) why = "no content to start the map \"" + path + "\" from";
  else if (!resources->Exists(path)) why = "there is no map template \"" + path + "\" (" + resources->FileLabel(path) + ")";
  if (!why.empty()) {
    Log::Error(why);
    if (error) *error = why;
    return Subscription{};
  }
  GameData& data = GameData::Instance();
  // Only for its backdrop: a missing world leaves the camera's plain sky.
  std::vector<JsonError> errors;
  // A failed read does not stop the start, and its errors are not reported.
  if (auto world = resources->Record<World>("Data/Chapter/Chapter 1", &errors)) data.SetCurrentWorld(world);
  data.PlayMapOutsideWorlds(path);
  GamePlayManager::WarmCurrentLevel(*resources);
  return scene.gameTimers().NextFrame([] { MessageBroker::Default().Publish(ClickPlayMessage{}); });
}

}  // namespace rb
