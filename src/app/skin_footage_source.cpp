/*
 * Pairs a recorded level run that exists in the content with a ball skin, unowned skins first, to
 * make the footage of the next rewarded video. Both lists are built afresh on each call, so a skin
 * that has become owned drops out of the pool, and one turn counter indexes them both.
 */
#include "app/skin_footage_source.h"

#include <string>
#include <vector>

#include "platform/scene/resources.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"

namespace rb {

std::optional<VideoFootage> SkinFootageSource::NextFootage() {
  Resources* assets = GameStorage::Assets();
  if (!assets) return std::nullopt;
  std::vector<int> levels;
  for (int level = 1; level <= kMaxLevel; ++level)
    if (assets->Exists("Ads/Footage/map_" + std::to_string(level))) levels.push_back(level);
  std::vector<const BallData*> skins, locked;
  for (const auto& ball : BallDataManager::Instance().BallDatas()) {
    if (!ball) continue;
    skins.push_back(ball.get());
    if (!ball->IsOwned()) locked.push_back(ball.get());
  }
  // Once everything is owned, any skin will do.
  const std::vector<const BallData*>& pool = locked.empty() ? skins : locked;
  if (levels.empty() || pool.empty()) return std::nullopt;
  // Reached only when there is something to show, so an empty result uses up no turn. With 3 skins
  // and 2 runs, turn 4 takes pool[1] and levels[0].
  std::size_t turn = _turn++;
  const BallData& skin = *pool[turn % pool.size()];
  int level = levels[turn % levels.size()];
  return VideoFootage{"Ads/Footage/map_" + std::to_string(level), skin.icon.path,
                      skin.newName + " rolls through level " + std::to_string(level)};
}

}  // namespace rb
