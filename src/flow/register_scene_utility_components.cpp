/*
 * Enters the small scene helpers, such as the frame rate limit and the reload buttons, in the same
 * shared registry that RegisterFlowComponents fills, again by text name.
 */
#include "flow/register_scene_utility_components.h"

#include "flow/limit_frame_rate.h"
#include "flow/load_map1.h"
#include "flow/reload_scene.h"
#include "flow/tutorial_lv1.h"
#include "flow/ui_controller.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterSceneUtilityComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<LimitFrameRate>("LimitFrameRate");
  r.Register<Tutorial_Lv1>("Tutorial_Lv1");
  r.Register<ReloadScene>("ReloadScene");
  r.Register<LoadMap1>("LoadMap1");
  r.Register<UIController>("UIController");
}

}  // namespace rb
