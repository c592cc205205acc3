#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/field_traits.h"

namespace rb {

// One serialised field of a component or record: its JSON name (the C++ field's
// own name, "_delay") and how to read and write it on an object of the owner type.
struct FieldInfo {
  std::string name;
  std::string label;
  std::function<bool(void* owner, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const void* owner)> write;
};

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
        [member](const void* owner) {
          return FieldTraits<F>::Write(static_cast<const T*>(owner)->*member);
        }});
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
          [write](const void* owner) { return write(static_cast<const B*>(static_cast<const T*>(owner))); }});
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
nlohmann::json WriteFields(const void* owner, const std::vector<FieldInfo>& fields);

// A plain record with a Describe is a field of its own: a nested JSON object.
template <typename T>
  requires(Described<T> && !std::is_enum_v<T>)
struct FieldTraits<T> {
  static const char* Label() { return "record"; }
  static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("expected an object, got " + JsonTypeName(j));
      return false;
    }
    return ReadFields(&out, FieldsOf<T>(), j, ctx);
  }
  static nlohmann::json Write(const T& v) { return WriteFields(&v, FieldsOf<T>()); }
};

// Reads a whole record (an asset such as a skin or a world) from JSON.
template <typename T>
bool ReadRecord(const nlohmann::json& j, T& out, LoadContext& ctx) {
  return FieldTraits<T>::Read(j, out, ctx);
}

}  // namespace rb
