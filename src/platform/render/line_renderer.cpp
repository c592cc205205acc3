/*
 * Strokes a polyline into a mesh on each draw, first mapping local points to world space.
 */
#include "platform/render/line_renderer.h"

#include <cassert>

#include "platform/render/shape_tessellator.h"

namespace rb {

void LineRenderer::SetPosition(int index, Vec2 point) {
  assert(index >= 0 && index < positionCount() && "SetPosition index out of range");
  // Where asserts are compiled out, an index out of range is ignored.
  if (index >= 0 && index < positionCount()) _points[static_cast<std::size_t>(index)] = point;
}

void LineRenderer::Draw(RenderContext& ctx) {
  // One point, no width or a fully transparent colour leaves nothing to draw.
  if (_points.size() < 2 || _width <= 0 || _color.a <= 0) return;
  _world.clear();
  Affine2 toWorld = _useWorldSpace ? Affine2{} : Affine2::Of(transform());
  for (Vec2 p : _points) _world.push_back(toWorld.Apply(p));
  // Stroked in world units so the width does not follow the object's scale.
  _mesh.Clear();
  ShapeTessellator::Stroke(_world, _loop, _width, Color::White(), _mesh);
  ctx.DrawMesh(_mesh, Affine2{}, _color);
}

}  // namespace rb
