#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/field_traits.h"

namespace rb {

// One serialised field of a component or record: its JSON name (the C++ field's
// own name, "_delay") and how to read and write it on an object of the owner type.
struct FieldInfo {
  std::string name;
  std::string label;
  std::function<bool(void* owner, const nlohmann::json&, LoadContext&)> read;
  // Fills out, which comes in null.
  std::function<void(const void* owner, nlohmann::json& out)> write;
  // An enum's names, in order; empty for other types.
  std::vector<std::string> choices;
  // The values a number may take, when narrower than its type's (see TypeBuilder::Range).
  std::optional<double> min, max;
};

namespace detail {
template <typename F>
std::vector<std::string> FieldChoices() {
  std::vector<std::string> names;
  // Enums read through their own traits (no name list) offer no choices.
  if constexpr (std::is_enum_v<F> && requires { EnumNames<F>::List(); })
    for (const char* n : EnumNameList<F>()) names.emplace_back(n);
  return names;
}
// A value of a ranged field outside [min, max] is a load error, as a wrong type is.
bool CheckFieldRange(const nlohmann::json& value, double min, double max, LoadContext& ctx);
}  // namespace detail

// Collects the field list of T. A type describes itself once:
//   static void Describe(TypeBuilder<Spike>& t) { t.Field("_damage", &Spike::_damage); }
template <typename T>
class TypeBuilder {
 public:
  template <typename F, typename C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, F C::*member) {
    fields.push_back(FieldInfo{
        std::move(name), FieldTraits<F>::Label(),
        [member](void* owner, const nlohmann::json& j, LoadContext& ctx) {
          return FieldTraits<F>::Read(j, static_cast<T*>(owner)->*member, ctx);
        },
        [member](const void* owner, nlohmann::json& out) {
          FieldTraits<F>::Write(static_cast<const T*>(owner)->*member, out);
        },
        detail::FieldChoices<F>(), std::nullopt, std::nullopt});
    return *this;
  }
  // Narrows the last field added (a number) to [min, max]: loading refuses values outside,
  // and editors step within it.
  TypeBuilder& Range(double min, double max) {
    FieldInfo& field = fields.back();
    field.min = min;
    field.max = max;
    auto read = field.read;
    field.read = [read, min, max](void* owner, const nlohmann::json& j, LoadContext& ctx) {
      return read(owner, j, ctx) && detail::CheckFieldRange(j, min, max, ctx);
    };
    return *this;
  }
  // Takes the fields of a described base type.
  template <typename B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& Inherit() {
    TypeBuilder<B> base;
    B::Describe(base);
    for (auto& f : base.fields) {
      auto read = f.read;
      auto write = f.write;
      fields.push_back(FieldInfo{
          f.name, f.label,
          [read](void* owner, const nlohmann::json& j, LoadContext& ctx) {
            return read(static_cast<B*>(static_cast<T*>(owner)), j, ctx);
          },
          [write](const void* owner, nlohmann::json& out) {
            write(static_cast<const B*>(static_cast<const T*>(owner)), out);
          },
          f.choices, f.min, f.max});
    }
    return *this;
  }

  std::vector<FieldInfo> fields;
};

template <typename T>
concept Described = requires(TypeBuilder<T>& t) { T::Describe(t); };

template <typename T>
const std::vector<FieldInfo>& FieldsOf() {
  static const std::vector<FieldInfo> fields = [] {
    TypeBuilder<T> t;
    if constexpr (Described<T>) T::Describe(t);
    return t.fields;
  }();
  return fields;
}

// Reads the keys of a JSON object into the described fields. Unknown keys are
// errors unless listed in ignoredKeys; missing keys keep the object's defaults.
bool ReadFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& object,
                LoadContext& ctx, const std::vector<std::string>& ignoredKeys = {});
// As ReadFields, with an error when j is not an object.
bool ReadObjectFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& j, LoadContext& ctx);
// Writes every described field into out as an object.
void WriteFields(const void* owner, const std::vector<FieldInfo>& fields, nlohmann::json& out);

// A plain record with a Describe is a field of its own: a nested JSON object.
template <typename T>
  requires(Described<T> && !std::is_enum_v<T>)
struct FieldTraits<T> {
  static const char* Label() { return "record"; }
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    return ReadObjectFields(&out, FieldsOf<T>(), j, ctx);
  }
  static void Write(const T& v, nlohmann::json& out) { WriteFields(&v, FieldsOf<T>(), out); }
};

// Reads a whole record (an asset such as a skin or a world) from JSON.
template <typename T>
bool ReadRecord(const nlohmann::json& j, T& out, LoadContext& ctx) {
  return FieldTraits<T>::Read(j, out, ctx);
}

}  // namespace rb
