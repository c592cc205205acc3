/*
 * Fills the process-wide component registry with the game's components, so that scenes and
 * templates can name them by type. The sandbox components are registered here directly, the others
 * through one function per module. It has to run before a scene is loaded, and CheckLevelProof
 * calls it on each check, so every registration must bear being repeated in one process.
 */
#include "app/register_app_components.h"

#include "app/sandbox/follow_camera.h"
#include "app/sandbox/sandbox_ball.h"
#include "app/sandbox/sandbox_button.h"
#include "ball/register_ball_components.h"
#include "ball/register_power_up_components.h"
#include "elements/register_element_components.h"
#include "flow/register_flow_components.h"
#include "flow/register_scene_utility_components.h"
#include "menus/register_menu_components.h"
#include "menus/register_shop_components.h"
#include "platform/scene/component_registry.h"
#include "progress/register_progress_components.h"
#include "screens/register_hud_screen_components.h"
#include "screens/register_result_screen_components.h"
#include "services/register_service_components.h"
#include "sound/register_sound_components.h"
#include "tuning/register_tuning_components.h"
#include "devtools/register_devtools_components.h"
#include "userlevels/register_user_level_components.h"
#include "editor/register_editor_components.h"

namespace rb {

void RegisterAppComponents() {
  auto& r = ComponentRegistry::Instance();
  // The string is the name content uses for the type, so changing it means changing the content
  // that mentions it.
  r.Register<SandboxBall>("SandboxBall");
  r.Register<FollowCamera>("FollowCamera");
  r.Register<SandboxButton>("SandboxButton");
  RegisterFlowComponents();
  RegisterSceneUtilityComponents();
  RegisterBallComponents();
  RegisterElementComponents();
  RegisterProgressComponents();
  RegisterPowerUpComponents();
  RegisterMenuComponents();
  RegisterShopComponents();
  RegisterServiceComponents();
  RegisterSoundComponents();
  RegisterHudScreenComponents();
  RegisterResultScreenComponents();
  RegisterTuningComponents();
  RegisterDevtoolsComponents();
  RegisterUserLevelComponents();
  RegisterEditorComponents();
}

}  // namespace rb
