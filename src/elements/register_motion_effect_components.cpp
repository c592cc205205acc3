/*
 * Registers the purely visual motion components, apart from the level elements but in the same
 * registry. RegisterElementComponents calls this, so a caller of that function need not call it as
 * well.
 */
#include "elements/register_motion_effect_components.h"

#include "elements/anim_shake.h"
#include "elements/parallax_background.h"
#include "elements/punch_anim_custom.h"
#include "elements/rotate.h"
#include "elements/rotate_effect.h"
#include "elements/scroll_bg.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterMotionEffectComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<Rotate>("Rotate");
  r.Register<RotateEffect>("RotateEffect");
  r.Register<AnimShake>("AnimShake");
  r.Register<PunchAnimCustom>("PunchAnimCustom");
  r.Register<ParallaxBackground>("ParallaxBackground");
  r.Register<ScrollBg>("ScrollBg");
  // ScrollBg and SrollBg are separate keys; content that uses one spelling does not reach the
  // other.
  r.Register<SrollBg>("SrollBg");
}

}  // namespace rb
