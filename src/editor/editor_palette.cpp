/*
 * Turns the palette record into three lists: terrain styles, a style name per world, and the
 * entries that can be placed. Load fetches the JSON and passes it to Parse, which checks each part
 * before storing it and stops at the first problem. The lookups below read those lists, and the
 * style lookups rely on a Parse that returned true, because that guarantees at least one style.
 */
#include "editor/editor_palette.h"

#include "platform/base/json_error.h"
#include "platform/scene/resources.h"

namespace rb {

namespace {
// Runs parallel to terrainNames in Parse: the same index must mean the same kind in both.
const TerrainKind kTerrainKinds[] = {TerrainKind::Ground, TerrainKind::Block, TerrainKind::Slope, TerrainKind::Curve};
}

bool EditorPalette::Load(Resources& resources, std::string* error) {
  JsonError jsonError;
  auto json = resources.Json(kPath, &jsonError);
  if (!json) {
    if (error) *error = jsonError.ToString();
    return false;
  }
  return Parse(*json, resources.FileLabel(kPath), error);
}

bool EditorPalette::Parse(const nlohmann::json& json, const std::string& file, std::string* error) {
  auto fail = [&](const std::string& where, const std::string& what) {
    if (error) *error = file + ": " + where + ": " + what;
    return false;
  };
  // Cleared before any check, so a failed Parse does not keep the earlier palette; it leaves
  // whatever was read up to the problem.
  _entries.clear();
  _styles.clear();
  _worldStyles.clear();
  if (!json.is_object()) return fail("", "the palette is an object");
  // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
  // the function. A missing key gives an empty object, which the next check refuses.
  const auto& styles = json.value("styles", nlohmann::json::object());
  if (!styles.is_object() || styles.empty()) return fail("styles", "needs at least one terrain style");
  for (auto it = styles.begin(); it != styles.end(); ++it) {
    const auto& s = it.value();
    if (!s.is_object() || !s.contains("body") || !s["body"].is_array() || s["body"].size() != 2 ||
        !s.value("band", nlohmann::json()).is_string() || !s.value("highlight", nlohmann::json()).is_string() ||
        !s.value("outline", nlohmann::json()).is_string())
      return fail("styles." + it.key(), "needs \"body\" (two colours), \"band\", \"highlight\" and \"outline\"");
    _styles.push_back({it.key(), s["body"].get<std::vector<std::string>>(), s["band"], s["highlight"], s["outline"]});
  }
  // This part is optional, and a value that is not a string is skipped without an error. Keys are
  // world numbers written as text, so "2" becomes 2.
  if (json.contains("worldStyles") && json["worldStyles"].is_object())
    for (auto it = json["worldStyles"].begin(); it != json["worldStyles"].end(); ++it)
      if (it.value().is_string()) _worldStyles.emplace_back(std::atoi(it.key().c_str()), it.value().get<std::string>());
  // The four terrain entries are built in and come first, with a null object; the record's own
  // entries follow in file order.
  const char* terrainNames[] = {"Ground", "Block", "Slope", "Curve"};
  for (int i = 0; i < 4; ++i) _entries.push_back({"terrain", terrainNames[i], nlohmann::json(), kTerrainKinds[i]});
  const auto& entries = json.value("entries", nlohmann::json::array());
  if (!entries.is_array()) return fail("entries", "is a list");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    std::string where = "entries[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.value("group", nlohmann::json()).is_string() ||
        !e.value("label", nlohmann::json()).is_string() || !e.contains("object") || !e["object"].is_object())
      return fail(where, "needs \"group\", \"label\" and \"object\"");
    // The terrain member is not given here and keeps its default, Ground.
    _entries.push_back({e["group"], e["label"], e["object"]});
  }
  return true;
}

std::vector<std::string> EditorPalette::Groups() const {
  std::vector<std::string> groups;
  // Compares with the last group alone, so entries of one group must stand together: a, a, b gives
  // a, b, but a, b, a would list a twice.
  for (const auto& e : _entries)
    if (groups.empty() || groups.back() != e.group) groups.push_back(e.group);
  return groups;
}

const TerrainStyle& EditorPalette::WorldStyle(int world) const {
  // A world whose style name matches no style falls through to the first style, just like a world
  // that is not listed.
  for (const auto& [w, name] : _worldStyles)
    if (w == world)
      for (const auto& s : _styles)
        if (s.name == name) return s;
  return _styles.front();
}

}  // namespace rb
