#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/font_cache.h"
#include "platform/render/render_device.h"

namespace rb {

// Draws nothing and counts what it was asked to draw (headless runs, tests).
// Images and texts still get their real pixel sizes so layout matches a window.
class NullDevice : public RenderDevice {
 public:
  explicit NullDevice(Vec2 size = {1280, 720}) : _size(size) {}

  void BeginFrame(Color clear) override;
  void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                     TextureHandle texture = {}) override;
  TextureHandle LoadImage(const std::string& path) override;
  TextureHandle RenderText(const std::string& text, const std::string& fontPath, int pixelSize,
                           Color color) override;
  void SetClip(std::optional<PixelRect>) override {}
  void EndFrame() override { ++_frames; }
  Vec2 size() const override { return _size; }
  // Always false: there is no picture to save.
  bool SavePng(const std::string& path, std::string* error) override;
  // The clear colour of the frame: nothing else is drawn.
  Color ReadPixel(int x, int y) override;

  long frames() const { return _frames; }
  // Counts of the frame since the last BeginFrame.
  int drawCalls() const { return _drawCalls; }
  int triangles() const { return _triangles; }
  int texturedDrawCalls() const { return _texturedDrawCalls; }
  Color clearColor() const { return _clear; }

 private:
  FontCache& Fonts();

  Vec2 _size;
  long _frames = 0;
  int _drawCalls = 0;
  int _triangles = 0;
  int _texturedDrawCalls = 0;
  Color _clear = Color::Black();
  int _nextId = 1;
  std::map<std::string, TextureHandle> _images;
  std::unique_ptr<FontCache> _fonts;  // opened on the first text only
};

}  // namespace rb
