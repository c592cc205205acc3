/*
 * Enters the UI component types in the shared ComponentRegistry, each under a string name.
 */
#include "platform/ui/register_ui_components.h"

#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"

namespace rb {

void RegisterUiComponents() {
  auto& registry = ComponentRegistry::Instance();
  // The names are plain strings, so renaming a C++ class does not change the name it is registered
  // under.
  registry.Register<Canvas>("Canvas");
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<ScrollList>("ScrollList");
  registry.Register<RectMask>("RectMask");
}

}  // namespace rb
