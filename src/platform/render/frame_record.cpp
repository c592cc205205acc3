/*
 * Records a frame's draw calls into reusable slots and compares them with the last finished frame.
 * Begin resets the count, each draw or clip takes the next slot, and Finish swaps the two buffers.
 * Only slots below the count belong to a frame; those beyond it are leftovers.
 */
#include "platform/render/frame_record.h"

#include <cstring>

namespace rb {

namespace {
bool SameRect(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool SameCall(const FrameRecord::Call& a, const FrameRecord::Call& b) {
  if (a.kind != b.kind) return false;
  // A reused slot still holds fields from its earlier kind, so only the fields this kind sets are
  // compared.
  if (a.kind == FrameRecord::Call::Kind::Clip) return SameRect(a.clip, b.clip);
  // Byte for byte: a value that merely compares equal may still draw differently (-0, NaN).
  return a.texture.id == b.texture.id && a.vertices.size() == b.vertices.size() && a.indices == b.indices &&
         (a.vertices.empty() ||
          std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
}
}  // namespace

void FrameRecord::Begin(Color clear) {
  _clear = clear;
  _count = 0;
}

FrameRecord::Call& FrameRecord::Next() {
  // Growing may move the slots, so a returned reference is good only until the next call.
  if (_count == _calls.size()) _calls.emplace_back();
  return _calls[_count++];
}

void FrameRecord::Triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                            TextureHandle texture) {
  Call& call = Next();
  call.kind = Call::Kind::Triangles;
  call.vertices.assign(vertices.begin(), vertices.end());
  call.indices.assign(indices.begin(), indices.end());
  call.texture = texture;
}

void FrameRecord::Clip(std::optional<PixelRect> rect) {
  Call& call = Next();
  call.kind = Call::Kind::Clip;
  call.clip = rect;
}

void FrameRecord::Finish() {
  // The older frame's slots, with their capacity, become the next recording. Read the recorded
  // calls and compare them before this, since the count then drops to zero.
  std::swap(_calls, _last);
  std::swap(_count, _lastCount);
  _lastClear = _clear;
  _hasLast = true;
  _count = 0;
}

bool FrameRecord::SameAsLast() const {
  if (!_hasLast || _count != _lastCount || !(_clear == _lastClear)) return false;
  for (std::size_t i = 0; i < _count; ++i)
    if (!SameCall(_calls[i], _last[i])) return false;
  return true;
}

}  // namespace rb
