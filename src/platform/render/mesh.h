#pragma once

#include <vector>

#include "core/vec.h"
#include "platform/render/render_device.h"

namespace rb {

// Triangles ready for a device. Positions are in whatever space the producer
// says (local units for tessellated shapes, pixels once transformed).
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  bool empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Appends another mesh, re-basing its indices.
  void Append(const Mesh& other) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int i : other.indices) indices.push_back(base + i);
  }
};

}  // namespace rb
