#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rb {

class LevelDocument;

// One line of the properties panel: a number, flag or choice of the selected element,
// from the field list its components register (the one loading and validation read).
struct PropertyRow {
  enum class Target { X, Y, Rotation, ScaleX, ScaleY, Field };
  Target target = Target::Field;
  std::vector<std::string> child;  // the way down to the child object holding it; empty on the element itself
  std::string component;  // registered type of the field's component
  int nth = 0;            // which component of that type
  std::string field;      // "_delay"
  int part = -1;          // 0 x, 1 y, 2 z of a vector field; -1 for a whole value
  std::string type;       // the field's type label: "float", "int", "bool", "enum", "Vec2", ...
  nlohmann::json value;   // what the element has now (its own value, else its template's, else the default)
  std::vector<std::string> choices;  // enum names
  std::optional<double> min, max;
  bool editable = false;  // numbers, flags and choices; texts and references show only

  // "x", "_delay", "_pos1.y", "Rope1/_length": what the panel writes on the line.
  std::string Caption() const;
};

// The rows of element `index` of `doc`, whose template-expanded form is `expanded`.
std::vector<PropertyRow> BuildPropertyRows(const LevelDocument& doc, std::size_t index, const nlohmann::json& expanded);

// The value a step up (+1) or down (-1) gives, `coarse` for ten times the step: numbers
// move by their step within their range, flags flip, choices go round.
nlohmann::json SteppedValue(const PropertyRow& row, int direction, bool coarse);
// Writes `value` (the row's whole field: a vector's part is put back in its vector) into the element.
void ApplyRow(LevelDocument& doc, std::size_t index, const PropertyRow& row, const nlohmann::json& value);

}  // namespace rb
