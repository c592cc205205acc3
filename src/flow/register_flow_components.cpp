/*
 * Enters the game-flow components in the shared ComponentRegistry, each type paired with a text
 * name.
 */
#include "flow/register_flow_components.h"

#include "flow/assist_effects.h"
#include "flow/camera_manager.h"
#include "flow/canvas_controller.h"
#include "flow/check_point.h"
#include "flow/contrast_outline.h"
#include "flow/control_hint.h"
#include "flow/fixed_button.h"
#include "flow/game_play_manager.h"
#include "flow/ghost_run.h"
#include "flow/hold_button_look.h"
#include "flow/map_manager.h"
#include "flow/object_in_game_play.h"
#include "flow/rewind_button.h"
#include "flow/touch_controls_visibility.h"
#include "platform/scene/component_registry.h"
#include "services/tracking_manager.h"

namespace rb {

void RegisterFlowComponents() {
  auto& r = ComponentRegistry::Instance();
  // The names are plain strings, separate from the types: renaming a class leaves its registered
  // name as it was, and changing a string breaks whatever looks the component up by the old one. A
  // new flow component needs its own line here to be found by name.
  r.Register<GamePlayManager>("GamePlayManager");
  r.Register<GhostRun>("GhostRun");
  r.Register<TouchControlsVisibility>("TouchControlsVisibility");
  r.Register<MapManager>("MapManager");
  r.Register<CheckPoint>("CheckPoint");
  r.Register<ObjectInGamePlay>("ObjectInGamePlay");
  r.Register<FixedButton>("FixedButton");
  r.Register<ControlHint>("ControlHint");
  r.Register<CanvasController>("CanvasController");
  r.Register<CameraManager>("CameraManager");
  r.Register<TrackingManager>("TrackingManager");
  r.Register<AssistEffects>("AssistEffects");
  r.Register<HoldButtonLook>("HoldButtonLook");
  r.Register<ContrastOutline>("ContrastOutline");
  r.Register<RewindButton>("RewindButton");
}

}  // namespace rb
