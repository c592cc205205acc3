#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  // The component as the described type, for the field functions.
  std::function<void*(Component*)> cast;
};

// Every component type the templates may name: its name, a factory and its fields.
// Filled once at start-up by each layer's Register...Components function.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <typename T>
  void Register(const std::string& name) {
    _types[name] = ComponentType{
        name,
        [] {
          auto c = std::make_unique<T>();
          c->_phases = Component::PhasesOf<T>();
          return std::unique_ptr<Component>(std::move(c));
        },
        FieldsOf<T>(),
        [](Component* c) -> void* { return static_cast<T*>(c); }};
  }
  const ComponentType* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

  // Makes a component of the named type and reads its fields; null (with an error) when unknown.
  std::unique_ptr<Component> Create(const nlohmann::json& definition, LoadContext& ctx) const;

 private:
  std::map<std::string, ComponentType> _types;
};

}  // namespace rb
