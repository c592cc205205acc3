#pragma once

#include <vector>

#include "core/color.h"
#include "core/vec.h"

namespace rb {

enum class ShapeType { Circle, RoundedBox, Polygon, Star, Line };
enum class GradientDirection { Vertical, Horizontal };

// A flat colour, or a two-colour gradient across the shape's bounds:
// vertical runs from `color` at the top to `color2` at the bottom, horizontal
// from `color` on the left to `color2` on the right.
struct ShapeFill {
  bool enabled = true;
  Color color = Color::White();
  bool gradient = false;
  Color color2 = Color::White();
  GradientDirection direction = GradientDirection::Vertical;
};

// A stroke centred on the shape's edge; width in local units, 0 for none.
struct ShapeOutline {
  float width = 0;
  Color color = Color::Black();
};

// One vector shape of a sprite, in local units (1 unit = 1 world unit), y up.
struct Shape {
  ShapeType type = ShapeType::Circle;
  Vec2 offset;             // centre of a circle, box or star
  float rotation = 0;      // degrees, counter-clockwise, about offset
  float radius = 0.5f;     // circle; star's outer radius
  Vec2 size{1, 1};         // rounded box
  float cornerRadius = 0;  // rounded box; clamped to half the shorter side
  int points = 5;          // star tips
  float innerRatio = 0.5f; // star: inner radius / outer radius
  std::vector<Vec2> path;  // polygon (any simple outline, concave allowed) or line points
  bool closed = false;     // line: joins the last point to the first
  float width = 0.1f;      // line width
  int segments = 0;        // curve segments of a full circle; 0 picks from the size
  ShapeFill fill;          // lines use fill.color
  ShapeOutline outline;
};

}  // namespace rb
