/*
 * Holds a polyline's points and style, which Draw turns into a mesh. The setters only store
 * values, and the geometry is rebuilt from them at each draw, so they can be called in any order.
 * Describe binds the settings by name and leaves out the working buffers.
 */
#pragma once

#include <vector>

#include "core/color.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A polyline of constant width (world units) through `_points`: world
// positions when `_useWorldSpace`, else local to the object. `_loop` closes it.
class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("_points", &LineRenderer::_points)
        .Field("_width", &LineRenderer::_width)
        .Field("_color", &LineRenderer::_color)
        .Field("_useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("_loop", &LineRenderer::_loop)
        .Field("_sortingOrder", &LineRenderer::_sortingOrder);
  }

  const std::vector<Vec2>& positions() const { return _points; }
  // Replaces the whole list and so may change the count; SetPosition only overwrites an existing
  // point.
  void SetPositions(std::vector<Vec2> points) { _points = std::move(points); }
  void SetPosition(int index, Vec2 point);
  int positionCount() const { return static_cast<int>(_points.size()); }
  float width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool useWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  void Draw(RenderContext& ctx) override;
  bool OnlyDrawn() const override { return true; }

 private:
  std::vector<Vec2> _points;
  float _width = 0.1f;
  Color _color = Color::White();
  // While true, the points are used as they are, and moving the object does not move the line.
  bool _useWorldSpace = true;
  bool _loop = false;
  // Both buffers are refilled by each Draw that has something to stroke; as members they can reuse
  // their storage.
  Mesh _mesh;
  std::vector<Vec2> _world;
};

}  // namespace rb
