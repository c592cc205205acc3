/*
 * Counts draw calls and triangles instead of drawing, and hands out texture handles that carry
 * real sizes. Image sizes come from the PNG header and text sizes from the font cache. Image
 * handles are remembered by path, while each measured text gets a new one; both take their ids
 * from one counter. BeginFrame resets the per-frame counts.
 */
#include "platform/render/null_device.h"

#include <cassert>
#include <cstdint>
#include <fstream>

namespace rb {

namespace {

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::string& path, Vec2& out) {
  std::ifstream file(path, std::ios::binary);
  // 24 bytes reach just past the size: 8 of signature, 8 of chunk length and type, then width at
  // 16 and height at 20.
  unsigned char header[24];
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return false;
  // PNG stores numbers high byte first: 00 00 05 00 is 1280.
  auto be32 = [&](int at) {
    return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
           (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]);
  };
  out = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
  return true;
}

}  // namespace

void NullDevice::BeginFrame(Color clear) {
  _clear = clear;
  _drawCalls = _triangles = _texturedDrawCalls = 0;
}

void NullDevice::DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                               TextureHandle texture) {
  assert(indices.size() % 3 == 0 && "DrawTriangles takes whole triangles");
#ifndef NDEBUG
  for (int index : indices) assert(index >= 0 && static_cast<std::size_t>(index) < vertices.size());
#else
  (void)vertices;
#endif
  // A call without triangles is not counted.
  if (indices.empty()) return;
  ++_drawCalls;
  _triangles += static_cast<int>(indices.size() / 3);
  if (texture) ++_texturedDrawCalls;
}

TextureHandle NullDevice::LoadImage(const std::string& path) {
  if (auto it = _images.find(path); it != _images.end()) return it->second;
  TextureHandle handle;
  Vec2 size;
  if (PngSize(path, size)) handle = TextureHandle{_nextId++, size};
  // A failed read is remembered as an empty handle, so a file that appears later under the same
  // path is not picked up.
  _images[path] = handle;
  return handle;
}

TextureHandle NullDevice::RenderText(const std::string& text, const std::string& fontPath, int pixelSize, Color) {
  if (text.empty()) return {};
  Vec2 size = Fonts().Measure(text, fontPath, pixelSize);
  // Zero width covers a missing font as well as text that cannot be measured; no id is used up.
  if (size.x <= 0) return {};
  return TextureHandle{_nextId++, size};
}

bool NullDevice::SavePng(const std::string&, std::string* error) {
  if (error) *error = "the null renderer draws nothing; use the offscreen renderer for screenshots";
  return false;
}

Color NullDevice::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return Color::Clear();
  return _clear;
}

FontCache& NullDevice::Fonts() {
  if (!_fonts) _fonts = std::make_unique<FontCache>();
  return *_fonts;
}

}  // namespace rb
