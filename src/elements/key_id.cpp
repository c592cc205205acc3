/*
 * Stores a key id in content as a bare int and later uses it as an index into a list of pictures.
 * The place noted while reading is not written back; it only feeds the lookup's error text.
 */
#include "elements/key_id.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/scene/load_context.h"

namespace rb {

bool FieldTraits<KeyId>::Read(const nlohmann::json& j, KeyId& out, LoadContext& ctx) {
  if (!FieldTraits<int>::Read(j, out.value, ctx)) return false;
  out.where = ctx.file + ": " + ctx.PathText();
  return true;
}

void FieldTraits<KeyId>::Write(const KeyId& v, nlohmann::json& out) { FieldTraits<int>::Write(v.value, out); }

const ResourcePath* PictureForKey(const KeyId& id, const std::vector<ResourcePath>& sprites, const std::string& owner) {
  // The sign is tested before the cast, since a negative id would turn into a huge index. With 3
  // sprites, ids 0 to 2 pass and 3 is reported. The result points into `sprites`, so it lasts only
  // while that vector is unchanged.
  if (id.value >= 0 && id.value < static_cast<int>(sprites.size())) return &sprites[static_cast<std::size_t>(id.value)];
  Log::Error((id.where.empty() ? std::string() : id.where + ": ") + owner + ": _keyId " + std::to_string(id.value) +
             " is outside _sprites (" + std::to_string(sprites.size()) +
             " pictures, ids from 0); add a picture or change the id. The template's picture stays");
  return nullptr;
}

}  // namespace rb
