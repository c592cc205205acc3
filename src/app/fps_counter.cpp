#include "app/fps_counter.h"

#include <cmath>

#include "app/overlay_label.h"
#include "platform/render/render_device.h"

namespace rb {

namespace {
constexpr int kFontPixels = 18;
constexpr float kMargin = 8, kPadding = 6;
}  // namespace

void FpsCounter::Tick(double realDt) {
  _elapsed += realDt;
  ++_frames;
  // Frame times do not add up exactly: 30 frames of 1/60 s must close a window.
  if (_elapsed + 1e-9 < kWindowSeconds) return;
  _rate = _frames / _elapsed;
  _elapsed = 0;
  _frames = 0;
}

std::string FpsCounter::Label() const { return std::to_string(static_cast<long>(std::lround(_rate))) + " FPS"; }

void FpsCounter::Draw(RenderDevice& device, const std::string& fontPath) const {
  TextureHandle text = device.RenderText(Label(), fontPath, kFontPixels, Color::White());
  if (!text) return;
  DrawOverlayLabel(device, text, {device.size().x - kMargin - text.size.x - 2 * kPadding, kMargin}, kPadding);
}

}  // namespace rb
