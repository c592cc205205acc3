/*
 * Turns a mesh in local units into tinted pixel-space triangles for the device, reusing one vertex
 * buffer between calls.
 */
#include "platform/render/render_context.h"

namespace rb {

void RenderContext::DrawMesh(const Mesh& local, const Affine2& localToWorld, Color tint, TextureHandle texture) {
  if (local.empty()) return;
  // The right-hand map applies first: local to world, then to pixels.
  Affine2 toPixels = worldToPixels * localToWorld;
  _scratch.vertices.resize(local.vertices.size());
  for (std::size_t i = 0; i < local.vertices.size(); ++i) {
    const Vertex& v = local.vertices[i];
    _scratch.vertices[i] = Vertex{toPixels.Apply(v.pos), v.color * tint, v.uv};
  }
  device.DrawTriangles(_scratch.vertices, local.indices, texture);
}

}  // namespace rb
