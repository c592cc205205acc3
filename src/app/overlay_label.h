#pragma once

#include "core/vec.h"

namespace rb {

class RenderDevice;
struct TextureHandle;

// A rendered text on a dark plate, so it reads over any background. `topLeft` is the
// plate's corner in screen pixels; `padding` pixels of plate surround the text.
void DrawOverlayLabel(RenderDevice& device, const TextureHandle& text, Vec2 topLeft, float padding);

}  // namespace rb
