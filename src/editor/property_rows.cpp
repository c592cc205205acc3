/*
 * Turns one level element into a flat list of editable rows, works out the next value of a row,
 * and writes that value back. BuildPropertyRows puts the five transform rows first, then walks the
 * components of the expanded JSON and of its named children. SteppedValue changes nothing itself:
 * its result is a whole field value, which ApplyRow hands to the matching setter of the document.
 * Rows hold copies, so they must be built again after a write to show the new state.
 */
#include "editor/property_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "editor/level_document.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"

namespace rb {

namespace {
constexpr double kFloatStep = 0.1;
constexpr double kPositionStep = 0.5;
constexpr double kRotationStep = 15;
const char* kParts[] = {"x", "y", "z"};

// The value a fresh component of the type has for each field.
const nlohmann::json& Defaults(const ComponentType& type) {
  // Filled once per type name and kept for the rest of the program. Inserting into a std::map does
  // not move its other entries, so the references returned here stay valid as more types are
  // added.
  static std::map<std::string, nlohmann::json> cache;
  auto it = cache.find(type.name);
  if (it != cache.end()) return it->second;
  nlohmann::json values = nlohmann::json::object();
  std::unique_ptr<Component> c = type.create();
  for (const auto& f : type.fields) {
    nlohmann::json out;
    f.write(type.cast(c.get()), out);
    values[f.name] = std::move(out);
  }
  return cache.emplace(type.name, std::move(values)).first->second;
}

bool IsNumberType(const std::string& t) { return t == "int" || t == "float" || t == "double"; }

// Leaves `part` at -1 and the child and component names empty, so SteppedValue treats the value as
// one plain number.
PropertyRow TransformRow(PropertyRow::Target target, double value, double min, double max) {
  PropertyRow row;
  row.target = target;
  row.type = "float";
  row.value = value;
  row.min = min;
  row.max = max;
  row.editable = true;
  return row;
}
// The field rows of the components of `node` (the element, or a child on the way `child`),
// then of its children's, down to kMaxChildDepth.
constexpr int kMaxChildDepth = 4;
// Appends to `rows` depth first: a node's own fields come before those of its children. The
// element is depth 0 and a node at depth 4 is still listed but not descended from, so four levels
// of children are reached.
void AddComponentRows(std::vector<PropertyRow>& rows, const LevelDocument& doc, std::size_t index,
                      const std::vector<std::string>& child, const nlohmann::json& node, int depth) {
  if (node.contains("components") && node["components"].is_array()) {
    std::map<std::string, int> seen;
    for (const auto& c : node["components"]) {
      if (!c.is_object()) continue;
      std::string typeName = c.value("type", "");
      // Counted per type name and before the skips below, so it is the position among components
      // of the same type: A, B, A gives 0, 0, 1. FieldOverride and SetField are addressed with
      // this number.
      int nth = seen[typeName]++;
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (!type) continue;
      const nlohmann::json& defaults = Defaults(*type);
      for (const auto& f : type->fields) {
        PropertyRow row;
        row.child = child;
        row.component = typeName;
        row.nth = nth;
        row.field = f.name;
        row.type = f.label;
        row.choices = f.choices;
        row.min = f.min;
        row.max = f.max;
        // The value in the expanded node comes first, then the type's default; the document's own
        // override, when there is one, replaces either.
        row.value = c.contains(f.name) ? c[f.name] : defaults.value(f.name, nlohmann::json());
        if (const auto* own = doc.FieldOverride(index, child, typeName, nth, f.name)) row.value = *own;
        bool vector = row.type == "Vec2" || row.type == "Vec3";
        if (vector && row.value.is_array()) {
          // One row per number, three at most, each keeping the whole array in `value` so that a
          // step can put its part back. An empty array gives no row, and a vector whose value is
          // not an array falls through to a single read-only row.
          for (int p = 0; p < static_cast<int>(row.value.size()) && p < 3; ++p) {
            PropertyRow part = row;
            part.part = p;
            part.editable = row.value[p].is_number();
            rows.push_back(part);
          }
          continue;
        }
        row.editable = IsNumberType(row.type) || row.type == "bool" || (row.type == "enum" && !row.choices.empty());
        rows.push_back(std::move(row));
      }
    }
  }
  if (depth >= kMaxChildDepth || !node.contains("children") || !node["children"].is_array()) return;
  for (const auto& c : node["children"]) {
    // Names are the address of a child, so one without a name is left out together with everything
    // below it.
    if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) continue;
    std::vector<std::string> way = child;
    way.push_back(c["name"].get<std::string>());
    AddComponentRows(rows, doc, index, way, c, depth + 1);
  }
}
}  // namespace

std::string PropertyRow::Caption() const {
  switch (target) {
    case Target::X: return "x";
    case Target::Y: return "y";
    case Target::Rotation: return "rotation";
    case Target::ScaleX: return "scale.x";
    case Target::ScaleY: return "scale.y";
    case Target::Field: break;
  }
  // For child {"Rope1"}, field "_pos1" and part 1 this gives "Rope1/_pos1.y". `part` indexes
  // kParts, so it must stay below 3.
  std::string where;
  for (const std::string& name : child) where += name + "/";
  return where + (part < 0 ? field : field + "." + kParts[part]);
}

// The transform is read from the document, the component fields from `expanded`; both must
// describe the same element.
std::vector<PropertyRow> BuildPropertyRows(const LevelDocument& doc, std::size_t index, const nlohmann::json& expanded) {
  constexpr double kFar = 10000;
  std::vector<PropertyRow> rows;
  rows.push_back(TransformRow(PropertyRow::Target::X, doc.Position(index).x, -kFar, kFar));
  rows.push_back(TransformRow(PropertyRow::Target::Y, doc.Position(index).y, -kFar, kFar));
  rows.push_back(TransformRow(PropertyRow::Target::Rotation, doc.Rotation(index), 0, 360));
  rows.push_back(TransformRow(PropertyRow::Target::ScaleX, doc.Scale(index).x, 0.1, 10));
  rows.push_back(TransformRow(PropertyRow::Target::ScaleY, doc.Scale(index).y, 0.1, 10));
  AddComponentRows(rows, doc, index, {}, expanded, 0);
  return rows;
}

nlohmann::json SteppedValue(const PropertyRow& row, int direction, bool coarse) {
  // Direction does not matter for a flag, and a value that is not a boolean counts as false, so
  // the first step gives true.
  if (row.type == "bool") return !(row.value.is_boolean() && row.value.get<bool>());
  if (row.type == "enum") {
    if (row.choices.empty()) return row.value;
    auto n = static_cast<long>(row.choices.size());
    long at = 0;
    if (row.value.is_string()) {
      auto it = std::find(row.choices.begin(), row.choices.end(), row.value.get<std::string>());
      // An unknown name counts as the first choice. An integer is taken as an index and clamped
      // into the list; the result is a name in both cases.
      at = it == row.choices.end() ? 0 : it - row.choices.begin();
    } else if (row.value.is_number_integer()) {
      at = std::clamp(row.value.get<long>(), 0L, n - 1);
    }
    // The remainder of a negative number is negative in C++, hence the added n: with three
    // choices, one step down from 0 gives (-1 + 3) % 3 = 2, the last.
    return row.choices[static_cast<std::size_t>(((at + direction) % n + n) % n)];
  }
  const nlohmann::json& number = row.part >= 0 ? row.value[row.part] : row.value;
  double v = number.is_number() ? number.get<double>() : 0;
  double step = row.type == "int" ? 1
                : row.target == PropertyRow::Target::Rotation ? kRotationStep
                : row.target == PropertyRow::Target::X || row.target == PropertyRow::Target::Y ? kPositionStep
                                                                                               : kFloatStep;
  if (coarse) step *= 10;
  v += direction * step;
  double lo = row.min.value_or(row.type == "int" ? std::numeric_limits<int>::min() : -1e9);
  double hi = row.max.value_or(row.type == "int" ? std::numeric_limits<int>::max() : 1e9);
  // Wrapped before the clamp, which would otherwise stop the turn at its ends: 350 + 15 becomes 5,
  // and 0 - 15 becomes 345.
  if (row.target == PropertyRow::Target::Rotation) v = std::fmod(std::fmod(v, 360) + 360, 360);
  v = std::clamp(v, lo, hi);
  if (row.type == "int") return static_cast<long>(std::lround(v));
  // Rounding to thousandths keeps repeated steps of 0.1 from gathering binary error, so 0.1 + 0.2
  // is stored as 0.3.
  v = std::round(v * 1000) / 1000;
  if (row.part < 0) return v;
  nlohmann::json whole = row.value;
  whole[row.part] = v;
  return whole;
}

// The X, Y and scale cases read the other axis from the document at the time of the write, so a
// row built earlier cannot bring back an old value there. A value that is not a number is written
// as 0 to the transform.
void ApplyRow(LevelDocument& doc, std::size_t index, const PropertyRow& row, const nlohmann::json& value) {
  auto number = [&] { return value.is_number() ? value.get<float>() : 0.0f; };
  switch (row.target) {
    case PropertyRow::Target::X: doc.MoveTo(index, {number(), doc.Position(index).y}); return;
    case PropertyRow::Target::Y: doc.MoveTo(index, {doc.Position(index).x, number()}); return;
    case PropertyRow::Target::Rotation: doc.SetRotation(index, number()); return;
    case PropertyRow::Target::ScaleX: doc.SetScale(index, {number(), doc.Scale(index).y}); return;
    case PropertyRow::Target::ScaleY: doc.SetScale(index, {doc.Scale(index).x, number()}); return;
    case PropertyRow::Target::Field:
      if (row.child.empty()) doc.SetField(index, row.component, row.nth, row.field, value);
      else doc.SetField(index, row.child, row.component, row.nth, row.field, value);
      return;
  }
}

}  // namespace rb
