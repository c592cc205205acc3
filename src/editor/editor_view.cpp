/*
 * Keeps the editor's view as a centre and half height, changed by zooming and panning, and copies
 * it to the camera when ApplyTo is called.
 */
#include "editor/editor_view.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace rb {

void EditorView::Zoom(int steps) {
  // From 8, one step in gives 8 / 1.25 = 6.4 and one step out gives 10.
  halfHeight = std::clamp(halfHeight * std::pow(kZoomStep, static_cast<float>(-steps)), kMinHalfHeight, kMaxHalfHeight);
}

void EditorView::PanByPixels(Vec2 pixels, float pixelsPerUnit) {
  if (pixelsPerUnit <= 0) return;
  // Screen y runs down, world y up: the level follows the finger.
  centre -= Vec2{pixels.x, -pixels.y} / pixelsPerUnit;
}

Vec2 EditorView::Snapped(Vec2 world) const {
  if (!snap || grid <= 0) return {std::round(world.x * 100) / 100, std::round(world.y * 100) / 100};
  // With a grid of 0.5, 3.3 is 6.6 cells, rounds to 7 and lands on 3.5.
  return {std::round(world.x / grid) * grid, std::round(world.y / grid) * grid};
}

void EditorView::ApplyTo(Camera& camera) const {
  camera.orthographicSize = halfHeight;
  // The camera keeps its own z; the view knows just x and y.
  Vec3 p = camera.transform().position();
  camera.transform().SetPosition({centre.x, centre.y, p.z});
}

}  // namespace rb
