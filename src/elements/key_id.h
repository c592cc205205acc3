#pragma once

#include <string>
#include <vector>

#include "platform/scene/field_traits.h"
#include "platform/scene/object_ref.h"

namespace rb {

// A key id as written in content, with the file and JSON path it was read from, so a
// picture lookup that fails later can blame the place to fix.
struct KeyId {
  int value = 0;
  std::string where;  // "file: path"; empty when set in code
};

RB_FIELD_TRAITS(KeyId, "int");

// The picture for `id` in `sprites`; null (and a content error naming `owner` and where the
// id was written) when the id is outside the list, so the caller keeps its picture.
const ResourcePath* PictureForKey(const KeyId& id, const std::vector<ResourcePath>& sprites, const std::string& owner);

}  // namespace rb
