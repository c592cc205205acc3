#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "editor/terrain_piece.h"

namespace rb {

class Resources;

// What the editor can place, read from the record "Editor/Palette": terrain pieces in
// the world styles, every element template with how it stands on the point tapped,
// and props. Written by tools/levels/editor_palette.py from the layouts' own helpers.
class EditorPalette {
 public:
  static constexpr const char* kPath = "Editor/Palette";

  struct Entry {
    std::string group;  // "terrain", "collect", "hazard", ... "prop"
    std::string label;  // also the name stem of what it places
    nlohmann::json object;  // the placed object at the origin (terrain: empty)
    TerrainKind terrain = TerrainKind::Ground;
  };

  // False with the file and the JSON path of the first problem.
  bool Load(Resources& resources, std::string* error);
  bool Parse(const nlohmann::json& json, const std::string& file, std::string* error);

  const std::vector<Entry>& entries() const { return _entries; }
  // The groups in palette order.
  std::vector<std::string> Groups() const;
  const std::vector<TerrainStyle>& styles() const { return _styles; }
  // The style of a world (1, 2, 3), the first style when the world has none.
  const TerrainStyle& WorldStyle(int world) const;
  const TerrainStyle& Style(std::size_t index) const { return _styles[index % _styles.size()]; }

 private:
  std::vector<Entry> _entries;
  std::vector<TerrainStyle> _styles;
  std::vector<std::pair<int, std::string>> _worldStyles;
};

}  // namespace rb
