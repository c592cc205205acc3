/*
 * Converts a Shape to and from its JSON object. Reading settles the type first, because the type
 * decides which keys are allowed and what "points" means; it then reports stray keys, reads the
 * values over the defaults and finally checks the point counts. Errors go to the LoadContext under
 * the key at fault, and most do not stop the reading, so one pass can report several. Writing
 * keeps to the keys that reading accepts for the type.
 */
#include "platform/render/shape_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "platform/base/json_io.h"
#include "platform/scene/field_json.h"

namespace rb {

namespace {

struct TypeName {
  ShapeType type;
  const char* name;
};
// Serves both directions and the list of names in error messages. A type without an entry would be
// written with an empty name, which Read rejects.
constexpr TypeName kTypes[] = {{ShapeType::Circle, "circle"},
                               {ShapeType::RoundedBox, "box"},
                               {ShapeType::Polygon, "polygon"},
                               {ShapeType::Star, "star"},
                               {ShapeType::Line, "line"}};

const char* NameOf(ShapeType type) {
  for (auto& t : kTypes)
    if (t.type == type) return t.name;
  return "";
}

// "type" must stay first: Read lists the expected keys from index 1 to leave it out. A line takes
// none of the shared keys, since its colour comes from "color".
std::vector<std::string> AllowedKeys(ShapeType type) {
  std::vector<std::string> keys = {"type"};
  auto add = [&](std::initializer_list<const char*> more) { keys.insert(keys.end(), more.begin(), more.end()); };
  if (type != ShapeType::Line) add({"offset", "rotation", "segments", "fill", "outline"});
  switch (type) {
    case ShapeType::Circle: add({"radius"}); break;
    case ShapeType::RoundedBox: add({"size", "cornerRadius"}); break;
    case ShapeType::Star: add({"points", "radius", "innerRatio"}); break;
    case ShapeType::Polygon: add({"points"}); break;
    case ShapeType::Line: add({"points", "width", "color", "closed"}); break;
  }
  return keys;
}

// A missing key counts as success and leaves out untouched, which is how defaults survive. The
// scope lives until the return, so errors raised inside the field's reader are placed under this
// key.
template <typename T>
bool ReadKey(const nlohmann::json& j, const char* key, T& out, LoadContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  auto scope = ctx.Key(key);
  return FieldTraits<T>::Read(*it, out, ctx);
}

bool ReadFill(const nlohmann::json& j, ShapeFill& fill, LoadContext& ctx) {
  if (j.is_boolean()) {
    fill.enabled = j.get<bool>();
    return true;
  }
  // A string or an array is left to the colour reader, which also reports values of other kinds.
  if (!j.is_object()) return FieldTraits<Color>::Read(j, fill.color, ctx);
  bool ok = true;
  for (auto& [key, value] : j.items()) {
    auto scope = ctx.Key(key);
    if (key == "gradient") {
      std::vector<Color> colors;
      if (!FieldTraits<std::vector<Color>>::Read(value, colors, ctx)) {
        ok = false;
      } else if (colors.size() != 2) {
        ctx.Error("a gradient takes two colours, got " + std::to_string(colors.size()));
        ok = false;
      } else {
        fill.gradient = true;
        fill.color = colors[0];
        fill.color2 = colors[1];
      }
    } else if (key == "direction") {
      // A value that is not a string becomes "", which matches neither name and so ends in the
      // same error as a misspelt one.
      std::string d = value.is_string() ? value.get<std::string>() : "";
      if (d == "vertical") fill.direction = GradientDirection::Vertical;
      else if (d == "horizontal") fill.direction = GradientDirection::Horizontal;
      else {
        ctx.Error("expected \"vertical\" or \"horizontal\", got " + value.dump());
        ok = false;
      }
    } else {
      ctx.Error("unknown key \"" + key + "\" in a fill; expected gradient, direction");
      ok = false;
    }
  }
  // A fill with only "direction" passes the loop without an error and is caught here. Testing ok
  // first avoids a second message when the gradient was present but malformed.
  if (ok && !fill.gradient) {
    ctx.Error("a fill object needs \"gradient\": [top or left colour, bottom or right colour]");
    ok = false;
  }
  return ok;
}

bool ReadOutline(const nlohmann::json& j, ShapeOutline& outline, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected an outline object {\"width\", \"color\"}, got " + JsonTypeName(j));
    return false;
  }
  bool ok = true;
  for (auto& [key, value] : j.items()) {
    // This loop only looks for stray keys; the two known ones are read below.
    if (key != "width" && key != "color") {
      auto scope = ctx.Key(key);
      ctx.Error("unknown key \"" + key + "\" in an outline; expected width, color");
      ok = false;
    }
  }
  // The read stands to the left of && so that it runs even after an earlier failure; the other way
  // round, the first error would hide the later ones.
  ok = ReadKey(j, "width", outline.width, ctx) && ok;
  ok = ReadKey(j, "color", outline.color, ctx) && ok;
  return ok;
}

}  // namespace

// On failure out may be partly filled, so callers must go by the result. A missing or unknown type
// returns at once, as no key can be judged without it.
bool FieldTraits<Shape>::Read(const nlohmann::json& j, Shape& out, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected a shape object, got " + JsonTypeName(j));
    return false;
  }
  // Starts from the defaults, so that keys missing from the JSON do not keep what out held before.
  out = Shape{};
  auto typeIt = j.find("type");
  std::string names;
  for (auto& t : kTypes) names += std::string(names.empty() ? "" : ", ") + t.name;
  if (typeIt == j.end() || !typeIt->is_string()) {
    ctx.Error("a shape needs \"type\": one of " + names);
    return false;
  }
  const std::string& type = typeIt->get_ref<const std::string&>();
  auto found = std::find_if(std::begin(kTypes), std::end(kTypes), [&](const TypeName& t) { return type == t.name; });
  if (found == std::end(kTypes)) {
    auto scope = ctx.Key("type");
    ctx.Error("unknown shape type \"" + type + "\"; expected one of " + names);
    return false;
  }
  out.type = found->type;

  bool ok = true;
  std::vector<std::string> allowed = AllowedKeys(out.type);
  for (auto& [key, value] : j.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    auto scope = ctx.Key(key);
    std::string list;
    for (std::size_t i = 1; i < allowed.size(); ++i) list += (i > 1 ? ", " : "") + allowed[i];
    ctx.Error("unknown key \"" + key + "\" for a " + type + "; expected " + list);
    ok = false;
  }
  // Each key is tried whatever the type. One that does not belong to the type was reported above,
  // so ok is already false and its value never ends up in an accepted shape.
  ok = ReadKey(j, "offset", out.offset, ctx) && ok;
  ok = ReadKey(j, "rotation", out.rotation, ctx) && ok;
  ok = ReadKey(j, "segments", out.segments, ctx) && ok;
  ok = ReadKey(j, "radius", out.radius, ctx) && ok;
  ok = ReadKey(j, "size", out.size, ctx) && ok;
  ok = ReadKey(j, "cornerRadius", out.cornerRadius, ctx) && ok;
  ok = ReadKey(j, "innerRatio", out.innerRatio, ctx) && ok;
  ok = ReadKey(j, "width", out.width, ctx) && ok;
  ok = ReadKey(j, "closed", out.closed, ctx) && ok;
  ok = ReadKey(j, "color", out.fill.color, ctx) && ok;
  // For a star "points" is the number of tips; for the other types that allow it, a list of
  // positions.
  if (out.type == ShapeType::Star) {
    ok = ReadKey(j, "points", out.points, ctx) && ok;
  } else {
    ok = ReadKey(j, "points", out.path, ctx) && ok;
  }
  if (auto it = j.find("fill"); it != j.end()) {
    auto scope = ctx.Key("fill");
    ok = ReadFill(*it, out.fill, ctx) && ok;
  }
  if (auto it = j.find("outline"); it != j.end()) {
    auto scope = ctx.Key("outline");
    ok = ReadOutline(*it, out.outline, ctx) && ok;
  }
  // Counts are checked only when everything was read, or a malformed "points" would also be
  // reported as too short. A line with one point fails here as 1 < 2; types without a path need 0.
  if (ok) {
    std::size_t needed = out.type == ShapeType::Polygon ? 3 : out.type == ShapeType::Line ? 2 : 0;
    if (out.path.size() < needed) {
      auto scope = ctx.Key("points");
      ctx.Error("a " + type + " needs at least " + std::to_string(needed) + " points, got " +
                std::to_string(out.path.size()));
      ok = false;
    }
    if (out.type == ShapeType::Star && out.points < 2) {
      auto scope = ctx.Key("points");
      ctx.Error("a star needs at least 2 points, got " + std::to_string(out.points));
      ok = false;
    }
  }
  return ok;
}

void FieldTraits<Shape>::Write(const Shape& s, nlohmann::json& j) {
  j = nlohmann::json::object({{"type", NameOf(s.type)}});
  // A line returns early because Read rejects the keys written further down for it, such as
  // "offset" and "fill".
  if (s.type == ShapeType::Line) {
    j["points"] = ToJson(s.path);
    j["width"] = s.width;
    j["color"] = ToJson(s.fill.color);
    if (s.closed) j["closed"] = true;
    return;
  }
  switch (s.type) {
    case ShapeType::Circle: j["radius"] = s.radius; break;
    case ShapeType::RoundedBox:
      j["size"] = ToJson(s.size);
      if (s.cornerRadius != 0) j["cornerRadius"] = s.cornerRadius;
      break;
    case ShapeType::Star:
      j["points"] = s.points;
      j["radius"] = s.radius;
      j["innerRatio"] = s.innerRatio;
      break;
    case ShapeType::Polygon: j["points"] = ToJson(s.path); break;
    case ShapeType::Line: break;
  }
  // Values equal to the Shape defaults are left out here, and Read restores them from a fresh
  // Shape.
  if (s.offset != Vec2{}) j["offset"] = ToJson(s.offset);
  if (s.rotation != 0) j["rotation"] = s.rotation;
  if (s.segments != 0) j["segments"] = s.segments;
  // The fill is written even when it is plain white. Of a disabled fill only false is kept, not
  // its colours.
  if (!s.fill.enabled) j["fill"] = false;
  else if (s.fill.gradient)
    j["fill"] = {{"gradient", {ToJson(s.fill.color), ToJson(s.fill.color2)}},
                 {"direction", s.fill.direction == GradientDirection::Vertical ? "vertical" : "horizontal"}};
  else j["fill"] = ToJson(s.fill.color);
  if (s.outline.width > 0) j["outline"] = {{"width", s.outline.width}, {"color", ToJson(s.outline.color)}};
}

}  // namespace rb
