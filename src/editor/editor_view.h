#pragma once

#include "core/vec.h"

namespace rb {

class Camera;

// Where the editor looks: the centre and zoom of the main camera while editing, and
// the grid points snap to. Units are world units; screens are logical pixels.
class EditorView {
 public:
  static constexpr float kMinHalfHeight = 2, kMaxHalfHeight = 40;
  static constexpr float kZoomStep = 1.25f;

  Vec2 centre{6, 3};
  float halfHeight = 8;  // half the view height, world units
  float grid = 0.5f;
  bool snap = true;

  void Zoom(int steps);  // + in, - out
  void PanByPixels(Vec2 pixels, float pixelsPerUnit);
  Vec2 Snapped(Vec2 world) const;

  // Puts the view on the camera.
  void ApplyTo(Camera& camera) const;
};

}  // namespace rb
