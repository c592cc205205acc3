#pragma once

#include <functional>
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

enum class RefRead { Failed, Null, Path };
// The path of a reference field: null (no reference) or a text.
RefRead ReadRefPath(const nlohmann::json& j, std::string& path, LoadContext& ctx);
// Once the instance exists, finds the object at *path from ctx.self and hands it to bind,
// which returns false when the object lacks the wanted component. Misses are load errors
// at the current JSON path. Does nothing outside an instance being built.
void DeferRefResolve(LoadContext& ctx, const std::string* path, std::function<bool(GameObject&)> bind);

template <typename T>
struct FieldTraits<Ref<T>> {
  static const char* Label() { return "ref"; }
  static bool Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
    switch (ReadRefPath(j, out.path, ctx)) {
      case RefRead::Failed: return false;
      case RefRead::Null: out = {}; return true;
      case RefRead::Path: break;
    }
    Ref<T>* slot = &out;
    DeferRefResolve(ctx, &out.path, [slot](GameObject& object) {
      if constexpr (std::is_same_v<T, GameObject>) {
        slot->target = object.handle();
      } else {
        T* c = object.GetComponent<T>();
        if (!c) return false;
        slot->target = HandleTo(c);
      }
      return true;
    });
    return true;
  }
  static void Write(const Ref<T>& v, nlohmann::json& out) { WriteJsonText(v.path, out); }
};

// A resource path field ("Audios/coin", "Sprites/star"). Checked to exist when validating.
struct ResourcePath {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const ResourcePath&) const = default;
};

RB_FIELD_TRAITS(ResourcePath, "resource");

}  // namespace rb
