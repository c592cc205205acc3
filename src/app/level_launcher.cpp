#include "app/level_launcher.h"

#include <string>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/game_storage.h"
#include "progress/world.h"

namespace rb {

Subscription StartLevelDirectly(Scene& scene, int level) {
  Resources* resources = GameStorage::Assets();
  if (!resources) return {};
  for (int chapter = 1;; ++chapter) {
    std::string path = "Data/Chapter/Chapter " + std::to_string(chapter);
    if (!resources->Exists(path)) break;
    auto world = resources->Record<World>(path);
    if (!world) continue;
    for (auto& map : world->maps) {
      if (map.id != level) continue;
      GameData& data = GameData::Instance();
      data.SetCurrentWorld(world);
      data.SetCurrentMap(&map);
      data.Lv().SetValue(level);
      return scene.gameTimers().NextFrame([] { MessageBroker::Default().Publish(ClickPlayMessage{}); });
    }
  }
  Log::Error("no world holds level " + std::to_string(level));
  return {};
}

}  // namespace rb
