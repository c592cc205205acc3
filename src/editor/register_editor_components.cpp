/*
 * Registers LevelEditor in the shared ComponentRegistry, where components are looked up by name.
 */
#include "editor/register_editor_components.h"

#include "editor/level_editor.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterEditorComponents() { ComponentRegistry::Instance().Register<LevelEditor>("LevelEditor"); }

}  // namespace rb
