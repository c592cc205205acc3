#pragma once

#include "core/color.h"
#include "platform/render/mesh.h"
#include "platform/scene/field_traits.h"
#include "platform/ui/rect.h"

namespace rb {

enum class ImageShape { Rect, RoundedRect, Circle };
enum class ImageType { Simple, Filled };
// Radial360 sweeps from the top; Horizontal fills from the left, Vertical from the bottom.
enum class FillMethod { Radial360, Horizontal, Vertical };

RB_ENUM_NAMES(ImageShape, {{ImageShape::Rect, "Rect"}, {ImageShape::RoundedRect, "RoundedRect"},
                           {ImageShape::Circle, "Circle"}});
RB_ENUM_NAMES(ImageType, {{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}});
RB_ENUM_NAMES(FillMethod, {{FillMethod::Radial360, "Radial360"}, {FillMethod::Horizontal, "Horizontal"},
                           {FillMethod::Vertical, "Vertical"}});

struct ImageGeometry {
  Rect rect;                            // canvas pixels, y up
  ImageShape shape = ImageShape::Rect;  // a sprite is drawn on the Rect shape
  float cornerRadius = 0;               // RoundedRect, canvas pixels
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;                 // 0..1 of the shape shown when Filled
  bool clockwise = true;                // Radial360 direction
  Color color = Color::White();
};

// Triangles for an image in the rect's space, uv 0..1 over the rect (v down, as
// textures are stored). An empty rect or a fill of 0 makes no triangles.
Mesh BuildImageMesh(const ImageGeometry& geometry);

}  // namespace rb
