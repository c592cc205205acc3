/*
 * Draws a tint over the whole view, then a plate and the label on it, in that order because later
 * quads cover earlier ones.
 */
#include "app/rewind_overlay.h"

#include "core/color.h"
#include "platform/render/render_device.h"

namespace rb {

namespace {
constexpr Color kTint{0.35f, 0.55f, 0.85f, 0.22f};
constexpr Color kPlate{0, 0, 0, 0.55f};
constexpr int kFontPixels = 30;
constexpr float kTop = 90, kPadding = 10;

// Two triangles share the diagonal from top left to bottom right.
void Quad(RenderDevice& device, float left, float top, float right, float bottom, Color color) {
  device.DrawTriangles({{{left, top}, color, {}}, {{right, top}, color, {}}, {{right, bottom}, color, {}},
                        {{left, bottom}, color, {}}},
                       {0, 1, 2, 0, 2, 3});
}
}  // namespace

void DrawRewindOverlay(RenderDevice& device, const std::string& fontPath, const std::string& label) {
  const Vec2 size = device.size();
  Quad(device, 0, 0, size.x, size.y, kTint);
  TextureHandle text = device.RenderText(label, fontPath, kFontPixels, Color::White());
  // Without a rendered text the tint stays, but no empty plate is drawn.
  if (!text) return;
  const float w = text.size.x, h = text.size.y;
  // Centred across: in a view 800 wide, a text 200 wide starts at 300 and its plate spans 290 to
  // 510.
  const float x = (size.x - w) / 2, y = kTop;
  Quad(device, x - kPadding, y - kPadding, x + w + kPadding, y + h + kPadding, kPlate);
  device.DrawTriangles({{{x, y}, Color::White(), {0, 0}}, {{x + w, y}, Color::White(), {1, 0}},
                        {{x + w, y + h}, Color::White(), {1, 1}}, {{x, y + h}, Color::White(), {0, 1}}},
                       {0, 1, 2, 0, 2, 3}, text);
}

}  // namespace rb
