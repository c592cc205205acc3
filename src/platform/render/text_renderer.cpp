#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/keyed_text.h"
#include "platform/scene/resources.h"

namespace rb {

namespace {
constexpr int kMaxPixelSize = 512;  // beyond this a texture would be huge for little gain
}

void TextRenderer::Awake() {
  bag() += FollowLanguage(scene(), [this] {
    if (auto text = KeyedText(scene(), _key, {})) _text = std::move(*text);
  });
}

void TextRenderer::Draw(RenderContext& ctx) {
  if (_text.empty() || _fontSize <= 0 || _color.a <= 0) return;
  if (_fontFor != _font.path || _fontFile.empty()) {
    _fontFor = _font.path;
    _fontFile = ctx.fontPath;
    if (!_font.empty() && ctx.resources) {
      if (auto file = ctx.resources->Locate(_font.path, {".ttf"})) _fontFile = file->string();
    }
  }
  Affine2 toWorld = Affine2::Of(transform());
  float scale = std::sqrt(std::abs(toWorld.Determinant()));
  if (scale <= 0) return;
  int pixelSize = std::clamp(static_cast<int>(std::lround(_fontSize * scale * ctx.pixelsPerUnit)), 1, kMaxPixelSize);
  // White glyphs tinted by the vertex colour: fades and colour tweens reuse one texture.
  TextureHandle texture = ctx.device.RenderText(_text, _fontFile, pixelSize, Color::White());
  if (!texture) return;
  // About one texture pixel per screen pixel; exact size even when the pixel size was capped.
  float unitsPerPixel = _fontSize / static_cast<float>(pixelSize);
  float w = texture.size.x * unitsPerPixel, h = texture.size.y * unitsPerPixel;
  float left = _alignment == WorldTextAlignment::Left ? 0 : _alignment == WorldTextAlignment::Center ? -w / 2 : -w;
  _quad.vertices = {{{left, h / 2}, Color::White(), {0, 0}},
                    {{left + w, h / 2}, Color::White(), {1, 0}},
                    {{left + w, -h / 2}, Color::White(), {1, 1}},
                    {{left, -h / 2}, Color::White(), {0, 1}}};
  _quad.indices = {0, 1, 2, 0, 2, 3};
  ctx.DrawMesh(_quad, toWorld, _color, texture);
}

}  // namespace rb
