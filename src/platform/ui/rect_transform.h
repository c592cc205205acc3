#pragma once

#include <cstdint>

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"
#include "platform/render/affine2.h"
#include "platform/ui/rect.h"

namespace rb {

class Canvas;

// Places a UI object inside its parent's rect, in canvas pixels (y up). The anchors
// are points of the parent rect (0,0 bottom left, 1,1 top right); equal anchors pin
// a fixed-size rect, spread anchors stretch it with the parent. sizeDelta is the size
// beyond the anchors' span; anchoredPosition moves the pivot from its anchor point.
// The object's Transform scale and z rotation apply about the pivot (tweens, pulses);
// its position is not used. Later siblings draw on top of earlier ones.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  static void Describe(TypeBuilder<RectTransform>& t);

  // The rect for a parent rect, before scale and rotation.
  Rect LayoutIn(const Rect& parent) const;
  // The rect in the parent's layout space (the parent RectTransform's, or the canvas's).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // The parent rect this one is laid out in.
  Rect parentRect() const;
  // Layout space of this rect to canvas pixels, with the scale and rotation of it and its ancestors.
  Affine2 ToCanvas() const;
  // Whether a canvas point falls inside the (scaled, rotated) rect.
  bool ContainsCanvasPoint(Vec2 canvasPoint) const;
  // The Canvas this rect is laid out on (the nearest above it, or on its own object), or null.
  Canvas* canvas() const;
  // The same canvas found along the cached layout links: cheap enough for every frame.
  const Canvas* layoutCanvas() const;

  // Fixed-size helpers for code that builds UI: sets the anchors to one point.
  void SetAnchors(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }

 private:
  // The RectTransform of the nearest ancestor that has one, unless a canvas comes first.
  const RectTransform* ParentRectTransform(const Canvas** canvasOut) const;
  // The canvas on this object, if any.
  const Canvas* OwnCanvas() const;

  // What the layout walks to, found again only once the scene's tree has changed.
  struct Links {
    bool found = false;
    std::uint64_t version = 0;
    const Canvas* own = nullptr;
    const RectTransform* parent = nullptr;
    const Canvas* parentCanvas = nullptr;
  };
  const Links& links() const;
  mutable Links _links;
};

}  // namespace rb
