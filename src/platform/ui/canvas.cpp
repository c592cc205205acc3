/*
 * Scales a UI tree to the screen and draws it as an overlay. While enabled, a canvas holds an
 * overlay subscription whose callback runs Draw; that walks the objects depth first, parents
 * before children, narrowing the clip at each enabled list or mask. ScaleFactor is worked out
 * afresh from the screen size on each call, and drawing and both point conversions use it, so they
 * agree.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"

namespace rb {

namespace {

long g_shownCounter = 0;  // only orders canvases; never read as a count

// No clip yet means the whole screen, so b stands alone. Rects that miss each other give zero
// width or height, not a negative one: x 0 to 100 against 150 to 200 yields x 150, width 0.
std::optional<PixelRect> Intersect(std::optional<PixelRect> a, PixelRect b) {
  if (!a) return b;
  int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  int x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect ScreenBounds(const Rect& r, const Affine2& toScreen) {
  Vec2 corners[4] = {toScreen.Apply(r.min), toScreen.Apply({r.max.x, r.min.y}), toScreen.Apply(r.max),
                     toScreen.Apply({r.min.x, r.max.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  // Rounded outwards so partly covered pixels stay inside: 10.4 to 20.2 becomes x 10, width 11.
  int x = static_cast<int>(std::floor(lo.x)), y = static_cast<int>(std::floor(lo.y));
  return {x, y, static_cast<int>(std::ceil(hi.x)) - x, static_cast<int>(std::ceil(hi.y)) - y};
}

struct DrawWalk {
  RenderDevice& device;
  Affine2 canvasToScreen;
  std::optional<PixelRect> clip;

  void Children(GameObject& object) {
    for (Transform* child : object.transform().children()) {
      GameObject& o = child->gameObject();
      // A nested canvas draws itself, in its own order.
      if (!o.activeSelf() || o.IsDestroyed() || o.GetComponent<Canvas>()) continue;
      Object(o);
    }
  }

  void Object(GameObject& o) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) {
      Children(o);
      return;
    }
    Rect rect = rt->rect();
    Affine2 toScreen = canvasToScreen * rt->ToCanvas();
    for (Graphic* g : o.GetComponents<Graphic>())
      if (g->enabled()) g->Draw(device, rect, toScreen);
    // The object's own graphics are drawn already, so a mask clips its children but not itself.
    auto* list = o.GetComponent<ScrollList>();
    auto* mask = o.GetComponent<RectMask>();
    if ((!list || !list->enabled()) && (!mask || !mask->enabled())) {
      Children(o);
      return;
    }
    std::optional<PixelRect> saved = clip;
    clip = Intersect(clip, ScreenBounds(rect, toScreen));
    device.SetClip(clip);
    Children(o);
    clip = saved;
    device.SetClip(clip);
  }
};

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Field("_referenceResolution", &Canvas::_referenceResolution)
      .Field("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
      .Field("_sortingOrder", &Canvas::_sortingOrder)
      .Field("_navigable", &Canvas::_navigable);
}

void Canvas::SetSortingOrder(int order) {
  if (order == _sortingOrder) return;
  _sortingOrder = order;
  if (_overlay.IsActive()) RegisterOverlay();
}

void Canvas::OnEnable() { RegisterOverlay(); }

void Canvas::OnDisable() { _overlay.Dispose(); }

void Canvas::RegisterOverlay() {
  _overlay.Dispose();
  // A new number on each registration puts the canvas last among equals, also after a change of
  // sorting order.
  _shownSequence = ++g_shownCounter;
  if (auto* system = scene().Service<RenderSystem>())
    _overlay = system->AddOverlay(_sortingOrder, [this](RenderDevice& device) { Draw(device); });
}

Vec2 Canvas::ScreenSize() const {
  if (auto* device = scene().Service<RenderDevice>()) {
    Vec2 size = device->size();
    if (size.x > 0 && size.y > 0) return size;
  }
  return kDefaultScreenSize;
}

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
  // Written as negations so NaN is caught too; 1 keeps the divisions in rect and ScreenToCanvas
  // valid.
  if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
  // Blending in log space keeps halving and doubling symmetric.
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  float m = std::clamp(std::isfinite(match) ? match : 0.5f, 0.f, 1.f);
  // A 2560x720 screen on a 1280x720 reference has logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

float Canvas::ScaleFactor() const { return ScaleFactorFor(ScreenSize(), _referenceResolution, _matchWidthOrHeight); }

Rect Canvas::rect() const { return {{0, 0}, ScreenSize() / ScaleFactor()}; }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  float s = ScaleFactor();
  // With height 1080 and scale 1.5, screen y 180 becomes 600.
  return {screen.x / s, (ScreenSize().y - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
  float s = ScaleFactor();
  return {canvas.x * s, ScreenSize().y - canvas.y * s};
}

void Canvas::Draw(RenderDevice& device) {
  if (!isActiveAndEnabled()) return;
  float s = ScaleFactor();
  DrawWalk walk{device, Affine2{{0, ScreenSize().y}, {s, 0}, {0, -s}}, std::nullopt};
  // Entered through Object because Children would skip an object that has a Canvas.
  walk.Object(gameObject());
}

}  // namespace rb
