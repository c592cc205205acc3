/*
 * Draws a text texture over a translucent dark rectangle, each as two triangles that share a
 * diagonal.
 */
#include "app/overlay_label.h"

#include "platform/render/render_device.h"

namespace rb {

namespace {
const Color kPlate{0, 0, 0, 0.55f};
}  // namespace

void DrawOverlayLabel(RenderDevice& device, const TextureHandle& text, Vec2 topLeft, float padding) {
  const float left = topLeft.x, top = topLeft.y;
  const float right = left + text.size.x + 2 * padding, bottom = top + text.size.y + 2 * padding;
  // The plate goes first so that the text lands on top. With padding 10, a 200 by 26 text gets a
  // 220 by 46 plate.
  device.DrawTriangles({{{left, top}, kPlate, {}}, {{right, top}, kPlate, {}}, {{right, bottom}, kPlate, {}},
                        {{left, bottom}, kPlate, {}}},
                       {0, 1, 2, 0, 2, 3});
  const float x = left + padding, y = top + padding, w = text.size.x, h = text.size.y;
  // White vertices leave the texture's own colours unchanged.
  device.DrawTriangles({{{x, y}, Color::White(), {0, 0}}, {{x + w, y}, Color::White(), {1, 0}},
                        {{x + w, y + h}, Color::White(), {1, 1}}, {{x, y + h}, Color::White(), {0, 1}}},
                       {0, 1, 2, 0, 2, 3}, text);
}

}  // namespace rb
