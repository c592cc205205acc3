#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/shape.h"
#include "platform/render/shape_json.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Resources;

// What a sprite resource draws: vector shapes ("Sprites/<name>.json", see
// shape_json.h for the shape format) or an image ("Sprites/<name>.png", centred
// on the object at kPixelsPerUnit).
struct SpriteAsset {
  static constexpr float kPixelsPerUnit = 100;

  std::vector<Shape> shapes;
  std::string imageFile;  // the PNG on disk; empty for vector sprites

  static void Describe(TypeBuilder<SpriteAsset>& t) { t.Field("shapes", &SpriteAsset::shapes); }

  // The sprite at a resource path, the JSON preferred over a PNG of the same name.
  // Null, with an error naming the file, when it is missing or malformed.
  static std::shared_ptr<const SpriteAsset> Load(Resources& resources, const std::string& resourcePath,
                                                 std::vector<JsonError>& errors);
};

}  // namespace rb
