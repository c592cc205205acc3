/*
 * Draws the editor's flat shapes and text straight through the render device, in screen pixels.
 * Each shape is a quad of two triangles, and text is a quad with a rendered texture.
 */
#include "editor/overlay_painter.h"

#include <cmath>

#include "platform/render/render_device.h"

namespace rb {

void OverlayPainter::Fill(Vec2 min, Vec2 max, Color color) {
  _device.DrawTriangles({{min, color, {}}, {{max.x, min.y}, color, {}}, {max, color, {}}, {{min.x, max.y}, color, {}}},
                        {0, 1, 2, 0, 2, 3});
}

// The four bars lie inside min and max, so the frame does not grow with its width.
void OverlayPainter::Frame(Vec2 min, Vec2 max, float width, Color color) {
  Fill(min, {max.x, min.y + width}, color);
  Fill({min.x, max.y - width}, max, color);
  Fill(min, {min.x + width, max.y}, color);
  Fill({max.x - width, min.y}, max, color);
}

void OverlayPainter::Line(Vec2 a, Vec2 b, float width, Color color) {
  // Half the width to each side: from (0, 0) to (10, 0) with width 3, n is (0, 1.5).
  Vec2 n = Vec2{-(b.y - a.y), b.x - a.x}.Normalized() * (width / 2);
  _device.DrawTriangles({{a + n, color, {}}, {b + n, color, {}}, {b - n, color, {}}, {a - n, color, {}}},
                        {0, 1, 2, 0, 2, 3});
}

// at.y is the text's middle; align 0 starts at at.x, 1 ends there. A maxWidth of 0 means no limit.
float OverlayPainter::Text(const std::string& text, Vec2 at, int pixels, Color color, float align, float maxWidth) {
  if (text.empty()) return 0;
  TextureHandle t = _device.RenderText(text, _font, pixels, color);
  // Too long: drop characters (whole UTF-8 sequences) until it fits with an ellipsis.
  std::string cut = text;
  while (t && maxWidth > 0 && t.size.x > maxWidth && cut.size() > 1) {
    while (!cut.empty()) {
      auto c = static_cast<unsigned char>(cut.back());
      cut.pop_back();
      // Bytes of the form 10xxxxxx continue a character, so removal goes on to its first byte.
      if ((c & 0xC0) != 0x80) break;
    }
    t = _device.RenderText(cut + "\u2026", _font, pixels, color);
  }
  if (!t) return 0;
  // The device scales glyphs rendered at `pixels` to their texture size: keep it whole.
  float w = t.size.x, h = t.size.y;
  float x = std::round(at.x - w * align), y = std::round(at.y - h / 2);
  Color white = Color::White();
  _device.DrawTriangles({{{x, y}, white, {0, 0}}, {{x + w, y}, white, {1, 0}}, {{x + w, y + h}, white, {1, 1}},
                         {{x, y + h}, white, {0, 1}}},
                        {0, 1, 2, 0, 2, 3}, t);
  return w;
}

}  // namespace rb
