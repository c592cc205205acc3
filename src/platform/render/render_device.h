#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/vec.h"

namespace rb {

// One corner of a triangle: position in logical pixels (origin top left, y down),
// colour (multiplies the texture) and texture coordinates in 0..1.
struct Vertex {
  Vec2 pos;
  Color color;
  Vec2 uv;
};

// A texture owned by the device; size in pixels. An empty handle draws untextured.
struct TextureHandle {
  int id = 0;
  Vec2 size;
  explicit operator bool() const { return id != 0; }
};

// A clip rectangle in logical pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The drawing back end: a window, an offscreen surface or nothing. Everything is
// in logical pixels (1280x720 by default); the window letterboxes them.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  virtual void BeginFrame(Color clear) = 0;
  // Triangles as index triples into vertices (an index out of range is a programming error).
  virtual void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             TextureHandle texture = {}) = 0;
  // A PNG file, loaded once per path; an empty handle (and a log line) when it cannot be read.
  virtual TextureHandle LoadImage(const std::string& path) = 0;
  // A line of text drawn with a TrueType font at a pixel size; cached by text, font,
  // size and colour, dropped after a few seconds unused. Empty when the font is missing.
  virtual TextureHandle RenderText(const std::string& text, const std::string& fontPath, int pixelSize,
                                   Color color) = 0;
  // Limits drawing to a rectangle until cleared with nullopt (UI scroll views).
  virtual void SetClip(std::optional<PixelRect> rect) = 0;
  // Shows the frame.
  virtual void EndFrame() = 0;

  virtual Vec2 size() const = 0;
  // Writes the frame as PNG; false with a message in error when it cannot.
  virtual bool SavePng(const std::string& path, std::string* error) = 0;
  // A pixel of the frame in logical pixels; transparent black outside.
  virtual Color ReadPixel(int x, int y) = 0;
};

}  // namespace rb
