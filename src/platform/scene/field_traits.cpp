/*
 * Reads and writes the basic field types as JSON, and holds the JSON work that the enum and list
 * templates share. The numeric readers for reals, vectors and colour arrays go through ReadReal or
 * ReadFloats, which apply one range limit. A reader that fails reports through the load context
 * and returns false, and the number, text and vector readers then leave the caller's value as it
 * was. The writers produce forms that the matching readers accept.
 */
#include "platform/scene/field_traits.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/json_io.h"

namespace rb {

namespace {

// Content measures (world units, seconds, degrees) stay far inside this; a value beyond it
// is a typo or damage, and would overflow a float or break the physics.
constexpr double kMaxMagnitude = 1e6;
// Spells out kMaxMagnitude for the error messages, so the two must change together.
const char* const kRangeText = "from -1000000 to 1000000";

// The finite test turns away NaN and infinity; the limits themselves are allowed.
bool InRange(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxMagnitude; }

// Default stream formatting keeps six significant digits, so 12345678 is shown as 1.23457e+07.
std::string NumberText(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// A JSON number within the content range; false with an error otherwise.
bool ReadReal(const nlohmann::json& j, double& out, LoadContext& ctx) {
  // Integers pass as well, so 3 and 3.0 are both good for a float or double field.
  if (!j.is_number()) {
    ctx.Error("expected a number, got " + JsonTypeName(j));
    return false;
  }
  double v = j.get<double>();
  if (!InRange(v)) {
    ctx.Error(std::string("expected a number ") + kRangeText + ", got " + NumberText(v));
    return false;
  }
  out = v;
  return true;
}

// Reads between minCount and maxCount numbers. `out` must have room for maxCount, and maxCount
// must not exceed 4, the size of the local buffer. Elements missing from a shorter list leave
// `out` alone, so callers preset the defaults there: 0 for z, 1 for alpha.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount, LoadContext& ctx,
                const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    ctx.Error(std::string("expected ") + what + ", got " + JsonTypeName(j));
    return false;
  }
  float read[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      ctx.Error(std::string("expected ") + what + ", element " + std::to_string(i) + " is " + JsonTypeName(j[i]));
      return false;
    }
    double v = j[i].get<double>();
    if (!InRange(v)) {
      ctx.Error(std::string("expected ") + what + " with numbers " + kRangeText + ", element " + std::to_string(i) +
                " is " + NumberText(v));
      return false;
    }
    read[i] = static_cast<float>(v);
  }
  // Nothing is written unless every element is good, so a bad value keeps the default.
  for (std::size_t i = 0; i < j.size(); ++i) out[i] = read[i];
  return true;
}
}  // namespace

bool FieldTraits<bool>::Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
  if (j.is_boolean()) {
    out = j.get<bool>();
    return true;
  }
  ctx.Error("expected true or false, got " + JsonTypeName(j));
  return false;
}

// Takes whole numbers written either way: 3 and 3.0 both give 3, while 2.5 falls through to the
// last error.
bool FieldTraits<int>::Read(const nlohmann::json& j, int& out, LoadContext& ctx) {
  if (j.is_number_integer()) {
    auto v = j.get<long long>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(v);
      return true;
    }
    ctx.Error("integer out of range");
    return false;
  }
  if (j.is_number_float()) {
    double v = j.get<double>();
    if (v == std::floor(v)) {
      // Checked before the cast: converting a double beyond int is undefined.
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        ctx.Error("integer out of range");
        return false;
      }
      out = static_cast<int>(v);
      return true;
    }
  }
  ctx.Error("expected an integer, got " + JsonTypeName(j));
  return false;
}

bool FieldTraits<float>::Read(const nlohmann::json& j, float& out, LoadContext& ctx) {
  double v = 0;
  if (!ReadReal(j, v, ctx)) return false;
  // ReadReal has limited the value to a million either way, so the narrowing can lose precision
  // but not overflow.
  out = static_cast<float>(v);
  return true;
}

bool FieldTraits<double>::Read(const nlohmann::json& j, double& out, LoadContext& ctx) { return ReadReal(j, out, ctx); }

bool FieldTraits<std::string>::Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
  if (j.is_string()) {
    out = j.get<std::string>();
    return true;
  }
  ctx.Error("expected a text, got " + JsonTypeName(j));
  return false;
}

bool FieldTraits<Vec2>::Read(const nlohmann::json& j, Vec2& out, LoadContext& ctx) {
  float v[2] = {0, 0};
  if (!ReadFloats(j, v, 2, 2, ctx, "[x, y]")) return false;
  out = {v[0], v[1]};
  return true;
}

bool FieldTraits<Vec3>::Read(const nlohmann::json& j, Vec3& out, LoadContext& ctx) {
  float v[3] = {0, 0, 0};
  if (!ReadFloats(j, v, 2, 3, ctx, "[x, y] or [x, y, z]")) return false;
  // With two elements z becomes 0, replacing whatever `out` held: [4, 5] gives {4, 5, 0}.
  out = {v[0], v[1], v[2]};
  return true;
}

bool FieldTraits<Color>::Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    if (Color::FromHex(j.get_ref<const std::string&>().c_str(), out)) return true;
    ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + j.get<std::string>() + "\"");
    return false;
  }
  // Opaque unless a fourth element says otherwise: [1, 0, 0] reads as {1, 0, 0, 1}.
  float v[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, v, 3, 4, ctx, "a colour [r, g, b, a] or \"#rrggbb\"")) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

void FieldTraits<bool>::Write(const bool& v, nlohmann::json& out) { out = v; }
void FieldTraits<int>::Write(const int& v, nlohmann::json& out) { out = v; }
// The JSON library stores reals as double, so 0.1f is widened and may print as
// 0.10000000149011612; reading it back gives the same float.
void FieldTraits<float>::Write(const float& v, nlohmann::json& out) { out = v; }
void FieldTraits<double>::Write(const double& v, nlohmann::json& out) { out = v; }
void FieldTraits<std::string>::Write(const std::string& v, nlohmann::json& out) { out = v; }
void FieldTraits<Vec2>::Write(const Vec2& v, nlohmann::json& out) { out = nlohmann::json::array({v.x, v.y}); }
void FieldTraits<Vec3>::Write(const Vec3& v, nlohmann::json& out) { out = nlohmann::json::array({v.x, v.y, v.z}); }
// Alpha is written even when it is 1, so a colour read from three numbers or a hex text comes out
// as four numbers.
void FieldTraits<Color>::Write(const Color& c, nlohmann::json& out) {
  out = nlohmann::json::array({c.r, c.g, c.b, c.a});
}

void WriteJsonText(std::string_view text, nlohmann::json& out) { out = text; }

// The result tells which output was set: `index` for Name, `number` for Number, neither for
// Failed. Names must match exactly, case included, and the first match wins.
EnumRead ReadEnumJson(const nlohmann::json& j, const std::vector<const char*>& names, std::size_t& index,
                      int& number, LoadContext& ctx) {
  if (j.is_string()) {
    const auto& text = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (text == names[i]) {
        index = i;
        return EnumRead::Name;
      }
    // Lists the choices for the message, such as "Simple, Sliced, Tiled".
    std::string list;
    for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
    ctx.Error("unknown name \"" + text + "\"; expected one of " + list);
    return EnumRead::Failed;
  }
  if (j.is_number_integer()) {
    number = j.get<int>();
    return EnumRead::Number;
  }
  ctx.Error("expected an enum name, got " + JsonTypeName(j));
  return EnumRead::Failed;
}

bool ReadJsonListSize(const nlohmann::json& j, std::size_t& size, LoadContext& ctx) {
  if (!j.is_array()) {
    ctx.Error("expected a list, got " + JsonTypeName(j));
    return false;
  }
  size = j.size();
  return true;
}

// The index is not checked here: `list` must be an array and `i` below the size from
// ReadJsonListSize.
const nlohmann::json& JsonListItem(const nlohmann::json& list, std::size_t i) { return list[i]; }

// Called before any item is appended, so an empty vector is written as [] and not as null.
void WriteEmptyJsonList(nlohmann::json& out) { out = nlohmann::json::array(); }

// The reference points into the array's own storage, and a later append may move it. Finish
// writing the item before adding the next, as the vector writer does.
nlohmann::json& AppendJsonListItem(nlohmann::json& list) {
  list.push_back(nullptr);
  return list.back();
}

}  // namespace rb
