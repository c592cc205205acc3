#pragma once

#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"
#include "platform/ui/rect.h"

namespace rb {

class RenderDevice;

// The root of a UI tree. Lays its RectTransform descendants out on a surface of
// the reference resolution scaled to the screen, and draws them above the world,
// canvases of higher sortingOrder on top. Disable the component to hide the UI.
// A Canvas further down the tree starts a tree of its own (full screen, its own order).
class Canvas : public Component {
 public:
  static constexpr Vec2 kDefaultScreenSize{1280, 720};

  static void Describe(TypeBuilder<Canvas>& t);

  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  Vec2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
  // 0 scales with the screen width, 1 with its height, in between a blend of the two.
  float matchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

  // The screen in logical pixels: the render device's, or 1280x720 without one.
  Vec2 ScreenSize() const;
  // Screen pixels per canvas pixel.
  float ScaleFactor() const;
  static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
  // The canvas surface in canvas pixels, origin bottom left.
  Rect rect() const;
  // Screen pixels (origin top left, y down) to canvas pixels (origin bottom left, y up), and back.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // Draws the tree (the overlay does this every frame while the canvas is shown).
  void Draw(RenderDevice& device);
  // Whether keys and pads drive its buttons (menus and popups); a HUD shown during
  // play is not, so the arrows and space keep steering the ball.
  bool navigable() const { return _navigable; }
  void SetNavigable(bool navigable) { _navigable = navigable; }
  // Canvases of equal sortingOrder draw (and take the pointer) in the order they were shown.
  long shownSequence() const { return _shownSequence; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RegisterOverlay();

  Vec2 _referenceResolution{1280, 720};
  float _matchWidthOrHeight = 0.5f;
  int _sortingOrder = 0;
  bool _navigable = true;
  long _shownSequence = 0;
  Subscription _overlay;
};

}  // namespace rb
