/*
 * Draws the current notice centred near the bottom edge, and nothing once its time is up or its
 * text is empty.
 */
#include "app/notice_overlay.h"

#include <algorithm>

#include "app/overlay_label.h"
#include "platform/render/render_device.h"

namespace rb {

namespace {
constexpr int kFontPixels = 22;
constexpr float kMargin = 24, kPadding = 10;
}  // namespace

void NoticeOverlay::Draw(RenderDevice& device, const std::string& fontPath) const {
  if (!shown()) return;
  TextureHandle text = device.RenderText(_text, fontPath, kFontPixels, Color::White());
  if (!text) return;
  const Vec2 screen = device.size();
  // On a screen 1280 wide, a text of 200 starts its plate at 530; one too wide starts at 0,
  // keeping its beginning visible.
  const float left = std::max(0.0f, (screen.x - text.size.x) / 2 - kPadding);
  DrawOverlayLabel(device, text, {left, screen.y - kMargin - text.size.y - 2 * kPadding}, kPadding);
}

}  // namespace rb
