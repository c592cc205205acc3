#pragma once

#include <filesystem>
#include <vector>

#include "platform/base/json_error.h"

namespace rb {

class StringTable;

// Every "_key" a Text or TextRenderer names in a content file under root must have an
// English text; one error per key that has none, with the file and the JSON path.
std::vector<JsonError> ValidateTextKeys(const StringTable& table, const std::filesystem::path& root);

}  // namespace rb
