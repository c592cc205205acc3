/*
 * Reads reference and resource path fields from JSON. A reference is handled in two steps: its
 * text is stored at once, and a deferred function later finds the object and binds it, because the
 * target may not exist yet while the tree is being built.
 */
#include "platform/scene/object_ref.h"

#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"
#include "platform/scene/resources.h"

namespace rb {

GameObject* ResolveObjectPath(GameObject& from, const std::string& path) {
  if (path.empty() || path == ".") return &from;
  Transform* t = from.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

RefRead ReadRefPath(const nlohmann::json& j, std::string& path, LoadContext& ctx) {
  if (j.is_null()) return RefRead::Null;
  if (!j.is_string()) {
    ctx.Error("expected an object path, got " + JsonTypeName(j));
    return RefRead::Failed;
  }
  path = j.get<std::string>();
  return RefRead::Path;
}

// The path is kept as a pointer and read only when the deferred function runs, so the field must
// stay at the same address until then.
void DeferRefResolve(LoadContext& ctx, const std::string* path, std::function<bool(GameObject&)> bind) {
  if (!ctx.deferred || !ctx.self) return;
  GameObject* self = ctx.self;
  // Copied now because the context will have moved to another place by the time the function runs.
  std::string file = ctx.file;
  std::string where = ctx.PathText();
  auto* errors = ctx.errors;
  ctx.deferred->push_back([self, path, bind = std::move(bind), file, where, errors] {
    GameObject* object = ResolveObjectPath(*self, *path);
    if (!object) {
      if (errors) errors->push_back({file, where, "no object at path \"" + *path + "\""});
      return;
    }
    if (!bind(*object) && errors) errors->push_back({file, where, "object \"" + *path + "\" has no such component"});
  });
}

bool FieldTraits<ResourcePath>::Read(const nlohmann::json& j, ResourcePath& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return true;
  }
  if (!j.is_string()) {
    ctx.Error("expected a resource path, got " + JsonTypeName(j));
    return false;
  }
  out.path = j.get<std::string>();
  // Existence is checked only when validating; an ordinary load accepts the text as it is. An
  // empty path passes as no resource.
  if (ctx.validateOnly && ctx.resources && !out.path.empty() &&
      !ctx.resources->Locate(out.path, {".json", ".png", ".wav", ".ogg", ".ttf"})) {
    ctx.Error("no resource \"" + out.path + "\" in the content folders");
    return false;
  }
  return true;
}

void FieldTraits<ResourcePath>::Write(const ResourcePath& v, nlohmann::json& out) { out = v.path; }

}  // namespace rb
