/*
 * Traces an object's collider with a line while high contrast is on. Each late frame LocalShape
 * builds the points in local space, LateUpdate moves them to world space and hands them to the
 * line, which MakeLine adds on first need.
 */
#include "flow/contrast_outline.h"

#include <cmath>
#include <numbers>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/transform.h"
#include "progress/assist_settings.h"

namespace rb {

namespace {
// Above the level's art and the ball.
constexpr int kOutlineSortingOrder = 50;
}  // namespace

// Draws at once instead of waiting for the first late frame.
void ContrastOutline::Start() { LateUpdate(); }

LineRenderer& ContrastOutline::MakeLine() {
  LineRenderer& line = gameObject().AddComponent<LineRenderer>();
  // The points arrive already transformed; a local-space line would apply the object's transform
  // twice.
  line.SetUseWorldSpace(true);
  line.SetColor(_color);
  line.SetWidth(_width);
  line.SetSortingOrder(kOutlineSortingOrder);
  _line = HandleTo(&line);
  return line;
}

std::vector<Vec2> ContrastOutline::LocalShape(bool& closed) const {
  closed = true;
  auto* collider = GetComponent<Collider2D>();
  std::vector<Vec2> shape;
  auto circle = [&shape](float radius) {
    for (int i = 0; i < kCircleSegments; ++i) {
      // Steps of 15 degrees for 24 segments: i = 6 gives 90 degrees, the point (0, radius).
      double a = 2 * std::numbers::pi * i / kCircleSegments;
      shape.push_back({radius * static_cast<float>(std::cos(a)), radius * static_cast<float>(std::sin(a))});
    }
  };
  if (!collider) {
    if (_radius > 0) circle(_radius);
    return shape;
  }
  Vec2 o = collider->offset();
  if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) {
    // Half extents: a 2 by 1 box has corners at x ±1 and y ±0.5.
    Vec2 h{box->size().x * 0.5f, box->size().y * 0.5f};
    shape = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  } else if (auto* round = dynamic_cast<CircleCollider2D*>(collider)) {
    circle(round->radius());
  } else if (auto* polygon = dynamic_cast<PolygonCollider2D*>(collider)) {
    shape = polygon->points();
  } else if (auto* edge = dynamic_cast<EdgeCollider2D*>(collider)) {
    shape = edge->points();
    // An edge is an open path, so its ends must not be joined.
    closed = false;
  }
  for (Vec2& p : shape) p = p + o;
  return shape;
}

void ContrastOutline::LateUpdate() {
  const bool shown = AssistSettings::HighContrast().Value();
  LineRenderer* line = _line.Get();
  // Made the first time it shows: most players never turn it on, and objects started
  // in play then build nothing for it.
  if (!line) {
    if (!shown) return;
    line = &MakeLine();
  }
  // Off, and already cleared: nothing to follow.
  if (!shown && _points.empty() && _cleared) return;
  // After switching off, one pass still runs to send the line an empty list; from then on the
  // check above returns early.
  _cleared = !shown;
  _points.clear();
  bool closed = true;
  if (shown)
    for (Vec2 p : LocalShape(closed)) _points.push_back(transform().TransformPoint(p));
  line->SetLoop(closed);
  line->SetPositions(_points);
}

}  // namespace rb
