#include "platform/scene/field_traits.h"

#include <limits>

namespace rb {

namespace {
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount, LoadContext& ctx,
                const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    ctx.Error(std::string("expected ") + what + ", got " + JsonTypeName(j));
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      ctx.Error(std::string("expected ") + what + ", element " + std::to_string(i) + " is " + JsonTypeName(j[i]));
      return false;
    }
    out[i] = j[i].get<float>();
  }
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
  if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
    out = static_cast<int>(j.get<double>());
    return true;
  }
  ctx.Error("expected an integer, got " + JsonTypeName(j));
  return false;
}

bool FieldTraits<float>::Read(const nlohmann::json& j, float& out, LoadContext& ctx) {
  if (j.is_number()) {
    out = j.get<float>();
    return true;
  }
  ctx.Error("expected a number, got " + JsonTypeName(j));
  return false;
}

bool FieldTraits<double>::Read(const nlohmann::json& j, double& out, LoadContext& ctx) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  ctx.Error("expected a number, got " + JsonTypeName(j));
  return false;
}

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
  out = {v[0], v[1], v[2]};
  return true;
}

bool FieldTraits<Color>::Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    if (Color::FromHex(j.get_ref<const std::string&>().c_str(), out)) return true;
    ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + j.get<std::string>() + "\"");
    return false;
  }
  float v[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, v, 3, 4, ctx, "a colour [r, g, b, a] or \"#rrggbb\"")) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace rb
