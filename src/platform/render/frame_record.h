#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/render/render_device.h"

namespace rb {

// The draw calls of one frame, kept next to the last frame's, so a frame that
// draws exactly what is already on screen need not be drawn or shown again.
// Slots keep their buffers from frame to frame: recording allocates nothing
// once the frames have reached their size.
class FrameRecord {
 public:
  struct Call {
    enum class Kind { Triangles, Clip } kind = Kind::Triangles;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    TextureHandle texture;
    std::optional<PixelRect> clip;
  };

  void Begin(Color clear);
  void Triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, TextureHandle texture);
  void Clip(std::optional<PixelRect> rect);
  // The recorded frame becomes the last one shown.
  void Finish();
  // True when the frame recorded so far equals the last one finished.
  bool SameAsLast() const;

  Color clear() const { return _clear; }
  std::size_t size() const { return _count; }
  const Call& operator[](std::size_t i) const { return _calls[i]; }

 private:
  Call& Next();

  Color _clear;
  std::vector<Call> _calls;
  std::size_t _count = 0;
  Color _lastClear;
  std::vector<Call> _last;
  std::size_t _lastCount = 0;
  bool _hasLast = false;
};

}  // namespace rb
