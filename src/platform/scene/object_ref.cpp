#include "platform/scene/object_ref.h"

#include "platform/scene/resources.h"

namespace rb {

GameObject* ResolveObjectPath(GameObject& from, const std::string& path) {
  if (path.empty() || path == ".") return &from;
  Transform* t = from.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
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
  if (ctx.validateOnly && ctx.resources && !out.path.empty() &&
      !ctx.resources->Locate(out.path, {".json", ".png", ".wav", ".ogg", ".ttf"})) {
    ctx.Error("no resource \"" + out.path + "\" in the content folders");
    return false;
  }
  return true;
}

}  // namespace rb
