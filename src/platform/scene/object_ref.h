#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/handle.h"

namespace rb {

// A reference field to another object of the same template, written as a path
// relative to the object holding the component ("PointSpawn", "../Door", "." for
// itself). Resolved once the whole instance exists; a dangling path is a load error.
template <typename T>
struct Ref {
  std::string path;
  Handle<T> target;

  T* Get() const { return target.Get(); }
  T* operator->() const { return target.Get(); }
  explicit operator bool() const { return static_cast<bool>(target); }
};

// Resolves a relative path from an object; null when it leads nowhere.
GameObject* ResolveObjectPath(GameObject& from, const std::string& path);

template <typename T>
struct FieldTraits<Ref<T>> {
  static const char* Label() { return "ref"; }
  static bool Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out = {};
      return true;
    }
    if (!j.is_string()) {
      ctx.Error("expected an object path, got " + JsonTypeName(j));
      return false;
    }
    out.path = j.get<std::string>();
    if (!ctx.deferred || !ctx.self) return true;
    GameObject* self = ctx.self;
    Ref<T>* slot = &out;
    std::string file = ctx.file;
    std::string where = ctx.PathText();
    auto* errors = ctx.errors;
    ctx.deferred->push_back([self, slot, file, where, errors] {
      GameObject* object = ResolveObjectPath(*self, slot->path);
      if (!object) {
        if (errors) errors->push_back({file, where, "no object at path \"" + slot->path + "\""});
        return;
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        slot->target = object->handle();
      } else {
        T* c = object->GetComponent<T>();
        if (!c) {
          if (errors) errors->push_back({file, where, "object \"" + slot->path + "\" has no such component"});
          return;
        }
        slot->target = HandleTo(c);
      }
    });
    return true;
  }
  static nlohmann::json Write(const Ref<T>& v) { return v.path; }
};

// A resource path field ("Audios/coin", "Sprites/star"). Checked to exist when validating.
struct ResourcePath {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const ResourcePath&) const = default;
};

template <>
struct FieldTraits<ResourcePath> {
  static const char* Label() { return "resource"; }
  static bool Read(const nlohmann::json& j, ResourcePath& out, LoadContext& ctx);
  static nlohmann::json Write(const ResourcePath& v) { return v.path; }
};

}  // namespace rb
