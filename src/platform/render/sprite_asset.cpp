/*
 * Picks the file behind a sprite path: JSON is read as a record through Resources, while for a PNG
 * only its location is stored.
 */
#include "platform/render/sprite_asset.h"

#include "platform/scene/resources.h"

namespace rb {

std::shared_ptr<const SpriteAsset> SpriteAsset::Load(Resources& resources, const std::string& resourcePath,
                                                     std::vector<JsonError>& errors) {
  // Finding a JSON file settles the choice: if its record fails, the PNG is not tried.
  if (resources.Locate(resourcePath, {".json"})) return resources.Record<SpriteAsset>(resourcePath, &errors);
  if (auto png = resources.Locate(resourcePath, {".png"})) {
    auto asset = std::make_shared<SpriteAsset>();
    asset->imageFile = png->string();
    return asset;
  }
  errors.push_back({resources.FileLabel(resourcePath), "",
                    "no sprite \"" + resourcePath + "\" (looked for .json and .png in the content folders)"});
  return nullptr;
}

}  // namespace rb
