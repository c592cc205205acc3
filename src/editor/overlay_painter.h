#pragma once

#include <string>

#include "core/color.h"
#include "core/vec.h"

namespace rb {

class RenderDevice;

// Flat drawing on the device in logical screen pixels (y down), for the editor's panels
// and marks over the level.
class OverlayPainter {
 public:
  OverlayPainter(RenderDevice& device, const std::string& fontPath) : _device(device), _font(fontPath) {}

  void Fill(Vec2 min, Vec2 max, Color color);
  void Frame(Vec2 min, Vec2 max, float width, Color color);
  void Line(Vec2 a, Vec2 b, float width, Color color);
  // Text at `pixels` height; `align` 0 left, 0.5 centred, 1 right of `at`, vertically centred on it.
  // Cut with an ellipsis to `maxWidth` when given. Returns the width drawn.
  float Text(const std::string& text, Vec2 at, int pixels, Color color, float align = 0, float maxWidth = 0);

 private:
  RenderDevice& _device;
  const std::string& _font;
};

}  // namespace rb
