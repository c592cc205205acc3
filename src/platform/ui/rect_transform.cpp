/*
 * Computes UI layout on demand by walking up the parents to a canvas. LayoutIn places one rect in
 * a given parent rect, rect and ToCanvas recurse through the ancestors, and links caches which
 * ancestors those are. Rects leave out scale and rotation; only ToCanvas adds them, so a hit test
 * has to use both.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <numbers>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace rb {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
  Vec2 lo = parent.At(anchorMin);
  Vec2 hi = parent.At(anchorMax);
  Vec2 size = hi - lo + sizeDelta;
  // The pivot fraction picks a point between the anchors and the same fraction of the rect. In an
  // 800 by 600 parent, centre anchors, a centred pivot, size 100 by 100 and an offset of (10,0)
  // put the pivot at (410,300) and min at (360,250).
  Vec2 pivotPoint = lo + Vec2{(hi.x - lo.x) * pivot.x, (hi.y - lo.y) * pivot.y} + anchoredPosition;
  Vec2 min{pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y};
  return {min, min + size};
}

const RectTransform::Links& RectTransform::links() const {
  const std::uint64_t version = scene().structureVersion();
  // The raw pointers are used only while the scene's structure version is the one they were found
  // under.
  if (_links.found && _links.version == version) return _links;
  _links = Links{true, version, GetComponent<Canvas>(), nullptr, nullptr};
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    GameObject& o = t->gameObject();
    // The canvas is tested first, so an ancestor with both components ends the walk as a canvas.
    // Ancestors with neither are passed over.
    if (auto* c = o.GetComponent<Canvas>()) {
      _links.parentCanvas = c;
      break;
    }
    if (auto* rt = o.GetComponent<RectTransform>()) {
      _links.parent = rt;
      break;
    }
  }
  return _links;
}

const RectTransform* RectTransform::ParentRectTransform(const Canvas** canvasOut) const {
  const Links& l = links();
  *canvasOut = l.parentCanvas;
  return l.parent;
}

const Canvas* RectTransform::OwnCanvas() const { return links().own; }

Rect RectTransform::parentRect() const {
  const Canvas* c = nullptr;
  if (const RectTransform* parent = ParentRectTransform(&c)) return parent->rect();
  if (c) return c->rect();
  return {{0, 0}, Canvas::kDefaultScreenSize};
}

Rect RectTransform::rect() const {
  // The canvas's own rect is the whole canvas, whatever its fields say.
  if (const Canvas* c = OwnCanvas()) return c->rect();
  return LayoutIn(parentRect());
}

Affine2 RectTransform::ToCanvas() const {
  if (OwnCanvas()) return {};
  const Canvas* c = nullptr;
  const RectTransform* parent = ParentRectTransform(&c);
  Affine2 parentMap = parent ? parent->ToCanvas() : Affine2{};
  Rect r = LayoutIn(parent ? parent->rect() : c ? c->rect() : Rect{{0, 0}, Canvas::kDefaultScreenSize});
  Vec3 scale = transform().localScale();
  float rotation = transform().localEulerAngles().z;
  if (scale.x == 1 && scale.y == 1 && rotation == 0) return parentMap;
  Vec2 p = r.At(pivot);
  float radians = rotation * std::numbers::pi_v<float> / 180.f;
  float cs = std::cos(radians), sn = std::sin(radians);
  Affine2 rotate{{0, 0}, {cs, sn}, {-sn, cs}};
  // Read from the right: move the pivot to the origin, scale, rotate, move back, then apply the
  // ancestors. With the pivot at x 410 and a scale of 2, x 460 goes to 510.
  return parentMap * Affine2::Translate(p) * rotate * Affine2::Scale({scale.x, scale.y}) * Affine2::Translate(-p);
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
  Affine2 map = ToCanvas();
  if (map.Determinant() == 0) return false;  // scaled to nothing: nothing to hit
  // The point is taken back to layout space, where the rect is axis-aligned even when it shows
  // rotated.
  return rect().Contains(map.Inverse().Apply(canvasPoint));
}

const Canvas* RectTransform::layoutCanvas() const {
  const RectTransform* rt = this;
  for (;;) {
    if (const Canvas* own = rt->OwnCanvas()) return own;
    const Canvas* c = nullptr;
    const RectTransform* parent = rt->ParentRectTransform(&c);
    // With no RectTransform above, c is the canvas that ended the walk, or null at the root.
    if (!parent) return c;
    rt = parent;
  }
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace rb
