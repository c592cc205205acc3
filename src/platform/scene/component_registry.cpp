/*
 * Keeps the component types by name and builds components from JSON definitions. Create checks the
 * definition's shape, looks up the type, runs its factory, then fills in the enabled flag and the
 * fields. Problems go to the load context.
 */
#include "platform/scene/component_registry.h"

#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"

namespace rb {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto it = _types.find(name);
  return it == _types.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  // The map is ordered, so the names come out sorted.
  std::vector<std::string> names;
  for (auto& [name, type] : _types) names.push_back(name);
  return names;
}

std::unique_ptr<Component> ComponentRegistry::Create(const nlohmann::json& definition, LoadContext& ctx) const {
  if (!definition.is_object()) {
    ctx.Error("expected a component object, got " + JsonTypeName(definition));
    return nullptr;
  }
  auto typeIt = definition.find("type");
  if (typeIt == definition.end()) {
    ctx.Error("a component needs a \"type\" text");
    return nullptr;
  }
  if (!typeIt->is_string()) {
    // While the scope lives, errors are reported under this key.
    auto scope = ctx.Key("type");
    ctx.Error("expected a component type name, got " + JsonTypeName(*typeIt));
    return nullptr;
  }
  const std::string& name = typeIt->get_ref<const std::string&>();
  const ComponentType* type = Find(name);
  if (!type) {
    auto scope = ctx.Key("type");
    ctx.Error("unknown component type \"" + name + "\"");
    return nullptr;
  }
  auto component = type->create();
  component->_typeName = type->name;
  if (auto enabled = definition.find("enabled"); enabled != definition.end()) {
    auto scope = ctx.Key("enabled");
    bool value = true;
    // A wrong type here is reported, but the component is still made and keeps its default,
    // enabled.
    if (FieldTraits<bool>::Read(*enabled, value, ctx)) component->_enabled = value;
  }
  // The field functions take an untyped pointer to the registered type, hence the cast. Of the
  // listed keys, "type" and "enabled" were handled above.
  ReadFields(type->cast(component.get()), type->fields, definition, ctx, {"type", "enabled", "$file", "$path", "$origin"});
  return component;
}

}  // namespace rb
