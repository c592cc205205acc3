/*
 * Binds the camera and the drawable components to the names they are registered under in the
 * shared ComponentRegistry. The strings are independent of the C++ identifiers, so renaming a
 * class leaves its registered name unchanged.
 */
#include "platform/render/register_render_components.h"

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterRenderComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Camera>("Camera");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<TextRenderer>("TextRenderer");
}

}  // namespace rb
