#include "app/fps_counter.h"

#include <cmath>

#include "platform/render/render_device.h"

namespace rb {

namespace {
constexpr int kFontPixels = 18;
constexpr float kMargin = 8, kPadding = 6;
const Color kPlate{0, 0, 0, 0.55f};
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
  float right = device.size().x - kMargin, top = kMargin;
  float left = right - text.size.x - 2 * kPadding, bottom = top + text.size.y + 2 * kPadding;
  device.DrawTriangles({{{left, top}, kPlate, {}}, {{right, top}, kPlate, {}}, {{right, bottom}, kPlate, {}},
                        {{left, bottom}, kPlate, {}}},
                       {0, 1, 2, 0, 2, 3});
  float x = left + kPadding, y = top + kPadding, w = text.size.x, h = text.size.y;
  device.DrawTriangles({{{x, y}, Color::White(), {0, 0}}, {{x + w, y}, Color::White(), {1, 0}},
                        {{x + w, y + h}, Color::White(), {1, 1}}, {{x, y + h}, Color::White(), {0, 1}}},
                       {0, 1, 2, 0, 2, 3}, text);
}

}  // namespace rb
