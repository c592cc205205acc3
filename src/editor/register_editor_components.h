#pragma once

namespace rb {

// Registers the level editor's components.
void RegisterEditorComponents();

}  // namespace rb
