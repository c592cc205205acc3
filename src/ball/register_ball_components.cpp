/*
 * Binds name strings to component types in the shared registry; renaming a class does not change
 * its registered string.
 */
#include "ball/register_ball_components.h"

#include "ball/anim_ball_player.h"
#include "ball/health_ui.h"
#include "ball/player.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterBallComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<Player>("Player");
  r.Register<AnimBallPlayer>("AnimBallPlayer");
  r.Register<HealthUI>("HealthUI");
}

}  // namespace rb
