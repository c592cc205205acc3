/*
 * Ties a component's enabled state to its place in the scene's RenderSystem, and does nothing when
 * there is none.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_system.h"
#include "platform/scene/scene.h"

namespace rb {

void Renderer::OnEnable() {
  if (auto* system = scene().Service<RenderSystem>()) system->Add(*this);
}

void Renderer::OnDisable() {
  if (auto* system = scene().Service<RenderSystem>()) system->Remove(*this);
}

}  // namespace rb
