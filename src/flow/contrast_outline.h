#pragma once

#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

class LineRenderer;

// A bright outline round the first collider of its object (box, circle, polygon or
// edge), or a circle of `_radius` on an object with none, drawn only while the player's high-contrast choice is on, so the ball and the
// hazards stand out from any background. Followed every late frame: hazards move.
class ContrastOutline : public Component {
 public:
  static void Describe(TypeBuilder<ContrastOutline>& t) {
    t.Field("_color", &ContrastOutline::_color)
        .Field("_width", &ContrastOutline::_width)
        .Field("_radius", &ContrastOutline::_radius);
  }
  static constexpr int kCircleSegments = 24;

  // The outline in world units, empty while it is not shown.
  const std::vector<Vec2>& points() const { return _points; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // The collider's outline in the object's local space, before its offset.
  std::vector<Vec2> LocalShape(bool& closed) const;
  LineRenderer& MakeLine();

  Color _color = Color{1, 0.93f, 0.1f, 1};
  float _width = 0.07f;  // world units
  float _radius = 0;      // a circle's, for an object without a collider (world units)
  bool _cleared = false;  // the line was last given no points
  Handle<LineRenderer> _line;
  std::vector<Vec2> _points;
};

}  // namespace rb
