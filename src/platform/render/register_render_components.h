#pragma once

namespace rb {

// Registers Camera, SpriteRenderer, LineRenderer, ParticleSystem and TextRenderer
// with the component registry. Called once at start-up.
void RegisterRenderComponents();

}  // namespace rb
