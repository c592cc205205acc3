/*
 * Walks the JSON files below a folder and collects an error for each Text or TextRenderer node
 * whose text key is not in the source language's strings. One missing key does not end the walk:
 * the caller gets a single list over the files, and a key used in two places is listed twice.
 */
#include "app/text_key_validation.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/string_table.h"

namespace rb {

namespace fs = std::filesystem;

namespace {

// The path grows on the way down: a member adds its name after a dot, an element its index, as in
// "children[2]._key". The walk goes on below a text node as well.
void CheckNode(const nlohmann::json& node, const std::string& path, const std::string& file,
               const std::map<std::string, std::string>& english, std::vector<JsonError>& out) {
  if (node.is_object()) {
    // A malformed "type" is the general check's to report; here it only is no text.
    auto typeField = node.find("type");
    std::string type = typeField != node.end() && typeField->is_string() ? typeField->get<std::string>() : "";
    auto key = node.find("_key");
    if ((type == "Text" || type == "TextRenderer") && key != node.end() && key->is_string() &&
        !english.contains(key->get<std::string>()))
      out.push_back({file, path + (path.empty() ? "" : ".") + "_key",
                     "no text \"" + key->get<std::string>() + "\" in Strings/en.json; add it there (and to every language)"});
    for (const auto& [name, child] : node.items()) CheckNode(child, path + (path.empty() ? "" : ".") + name, file, english, out);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) CheckNode(node[i], path + "[" + std::to_string(i) + "]", file, english, out);
  }
}

}  // namespace

std::vector<JsonError> ValidateTextKeys(const StringTable& table, const fs::path& root) {
  std::vector<JsonError> out;
  const auto& english = table.Strings(StringTable::kSourceLanguage);
  std::error_code ec;
  // With the error code passed in, a root that cannot be opened gives an empty walk and no errors.
  for (auto& entry : fs::recursive_directory_iterator(root, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Skips only files lying directly in a folder named Strings, not those in folders below it.
    if (entry.path().parent_path().filename() == "Strings") continue;
    std::ifstream in(entry.path());
    // Files that do not parse are reported by the general check.
    auto json = nlohmann::json::parse(in, nullptr, false);
    // The parse is called with exceptions off, so bad JSON arrives here as a discarded value.
    if (!json.is_discarded()) CheckNode(json, "", entry.path().string(), english, out);
  }
  return out;
}

}  // namespace rb
