#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/scene/load_context.h"

namespace rb {

// How one C++ field type is read from and written to JSON. Read reports a wrong
// type through ctx.Error (which carries the file and JSON path) and returns false.
template <typename T, typename Enable = void>
struct FieldTraits;

// Enum names: specialise EnumNames<E>::List with {value, "Name"} pairs, or use RB_ENUM_NAMES
// in namespace rb (an explicit specialisation must live there).
template <typename E>
struct EnumNames;

#define RB_ENUM_NAMES(E, ...)                                                  \
  template <>                                                                  \
  struct EnumNames<E> {                                                        \
    static const std::vector<std::pair<E, const char*>>& List() {              \
      static const std::vector<std::pair<E, const char*>> list = __VA_ARGS__;  \
      return list;                                                             \
    }                                                                          \
  }

template <typename E>
const char* EnumName(E value) {
  for (auto& [v, n] : EnumNames<E>::List())
    if (v == value) return n;
  return "";
}

template <>
struct FieldTraits<bool> {
  static const char* Label() { return "bool"; }
  static bool Read(const nlohmann::json& j, bool& out, LoadContext& ctx);
  static nlohmann::json Write(bool v) { return v; }
};
template <>
struct FieldTraits<int> {
  static const char* Label() { return "int"; }
  static bool Read(const nlohmann::json& j, int& out, LoadContext& ctx);
  static nlohmann::json Write(int v) { return v; }
};
template <>
struct FieldTraits<float> {
  static const char* Label() { return "float"; }
  static bool Read(const nlohmann::json& j, float& out, LoadContext& ctx);
  static nlohmann::json Write(float v) { return v; }
};
template <>
struct FieldTraits<double> {
  static const char* Label() { return "double"; }
  static bool Read(const nlohmann::json& j, double& out, LoadContext& ctx);
  static nlohmann::json Write(double v) { return v; }
};
template <>
struct FieldTraits<std::string> {
  static const char* Label() { return "string"; }
  static bool Read(const nlohmann::json& j, std::string& out, LoadContext& ctx);
  static nlohmann::json Write(const std::string& v) { return v; }
};
template <>
struct FieldTraits<Vec2> {
  static const char* Label() { return "Vec2"; }
  static bool Read(const nlohmann::json& j, Vec2& out, LoadContext& ctx);
  static nlohmann::json Write(Vec2 v) { return {v.x, v.y}; }
};
template <>
struct FieldTraits<Vec3> {
  static const char* Label() { return "Vec3"; }
  static bool Read(const nlohmann::json& j, Vec3& out, LoadContext& ctx);
  static nlohmann::json Write(Vec3 v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldTraits<Color> {
  static const char* Label() { return "Color"; }
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static bool Read(const nlohmann::json& j, Color& out, LoadContext& ctx);
  static nlohmann::json Write(Color c) { return {c.r, c.g, c.b, c.a}; }
};

template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* Label() { return "enum"; }
  // By name, or by its number.
  static bool Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
    if (j.is_string()) {
      for (auto& [v, n] : EnumNames<E>::List())
        if (j.get_ref<const std::string&>() == n) {
          out = v;
          return true;
        }
      std::string names;
      for (auto& [v, n] : EnumNames<E>::List()) names += std::string(names.empty() ? "" : ", ") + n;
      ctx.Error("unknown name \"" + j.get<std::string>() + "\"; expected one of " + names);
      return false;
    }
    if (j.is_number_integer()) {
      out = static_cast<E>(j.get<int>());
      return true;
    }
    ctx.Error("expected an enum name, got " + JsonTypeName(j));
    return false;
  }
  static nlohmann::json Write(E v) { return EnumName(v); }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
  static const char* Label() { return "list"; }
  static bool Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected a list, got " + JsonTypeName(j));
      return false;
    }
    out.clear();
    out.resize(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      auto scope = ctx.Index(i);
      ok = FieldTraits<T>::Read(j[i], out[i], ctx) && ok;
    }
    return ok;
  }
  static nlohmann::json Write(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& x : v) a.push_back(FieldTraits<T>::Write(x));
    return a;
  }
};

}  // namespace rb
