#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/json_io.h"

namespace rb {

// Expands "template" references inside a template tree. A node naming a template
// starts from that template's tree and applies its own keys on top: plain keys
// replace, "components" merge by type (the n-th override of a type changes the
// n-th component of that type, or adds one), "children" merge by name (or add).
// Every object and component node gets "$file" and "$path": the file it is written in and
// its JSON path there. A key changed by an override gets "$origin": {key: [file, path]}, so an
// error is blamed where the bad value is written. Objects nest at most kMaxObjectDepth levels.
// loadBase returns the already expanded tree of a template path, or null (it reports).
inline constexpr int kMaxObjectDepth = 128;
// How many templates may stand on one another ("template" naming a file that names another).
inline constexpr int kMaxTemplateChain = 128;

using TemplateLoader = std::function<std::shared_ptr<const nlohmann::json>(const std::string& path)>;

nlohmann::json ExpandTemplate(const nlohmann::json& node, const std::string& file, const TemplateLoader& loadBase,
                              std::vector<JsonError>& errors, const std::string& where = "");

}  // namespace rb
