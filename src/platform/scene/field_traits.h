#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/scene/load_context.h"

namespace rb {

// How one C++ field type is read from and written to JSON. Read reports a wrong
// type through ctx.Error (which carries the file and JSON path) and returns false.
// Write fills out, which comes in null. Nearly every unit sees this header, so it
// names the JSON type only: trait bodies live in .cpp files or use the helpers below.
template <typename T, typename Enable = void>
struct FieldTraits;

// The traits of a field type whose Read and Write are defined in a .cpp. Use in namespace rb.
#define RB_FIELD_TRAITS(T, label)                                         \
  template <>                                                             \
  struct FieldTraits<T> {                                                 \
    static const char* Label() { return label; }                          \
    static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx); \
    static void Write(const T& v, nlohmann::json& out);                  \
  }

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

RB_FIELD_TRAITS(bool, "bool");
RB_FIELD_TRAITS(int, "int");
RB_FIELD_TRAITS(float, "float");
RB_FIELD_TRAITS(double, "double");
RB_FIELD_TRAITS(std::string, "string");
RB_FIELD_TRAITS(Vec2, "Vec2");
RB_FIELD_TRAITS(Vec3, "Vec3");
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
RB_FIELD_TRAITS(Color, "Color");

// The JSON work of the trait templates, in field_traits.cpp.
void WriteJsonText(std::string_view text, nlohmann::json& out);

enum class EnumRead { Failed, Name, Number };
// An enum given by one of its names (index into names) or by its number.
EnumRead ReadEnumJson(const nlohmann::json& j, const std::vector<const char*>& names, std::size_t& index,
                      int& number, LoadContext& ctx);

// False (with an error) unless j is a list.
bool ReadJsonListSize(const nlohmann::json& j, std::size_t& size, LoadContext& ctx);
const nlohmann::json& JsonListItem(const nlohmann::json& list, std::size_t i);
void WriteEmptyJsonList(nlohmann::json& out);
// Appends a null item and returns it, to be written into.
nlohmann::json& AppendJsonListItem(nlohmann::json& list);

template <typename E>
const std::vector<const char*>& EnumNameList() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> list;
    for (auto& [v, n] : EnumNames<E>::List()) list.push_back(n);
    return list;
  }();
  return names;
}

template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* Label() { return "enum"; }
  // By name, or by its number.
  static bool Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
    std::size_t index = 0;
    int number = 0;
    switch (ReadEnumJson(j, EnumNameList<E>(), index, number, ctx)) {
      case EnumRead::Name: out = EnumNames<E>::List()[index].first; return true;
      case EnumRead::Number: out = static_cast<E>(number); return true;
      case EnumRead::Failed: break;
    }
    return false;
  }
  static void Write(E v, nlohmann::json& out) { WriteJsonText(EnumName(v), out); }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
  static const char* Label() { return "list"; }
  static bool Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    std::size_t size = 0;
    if (!ReadJsonListSize(j, size, ctx)) return false;
    out.clear();
    out.resize(size);
    bool ok = true;
    for (std::size_t i = 0; i < size; ++i) {
      auto scope = ctx.Index(i);
      ok = FieldTraits<T>::Read(JsonListItem(j, i), out[i], ctx) && ok;
    }
    return ok;
  }
  static void Write(const std::vector<T>& v, nlohmann::json& out) {
    WriteEmptyJsonList(out);
    for (auto& x : v) FieldTraits<T>::Write(x, AppendJsonListItem(out));
  }
};

}  // namespace rb
