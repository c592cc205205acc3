/*
 * Shows a long list with few objects by keeping cells only for the part in view. ReloadData asks
 * the source for the sizes and turns them into start offsets; each scroll change then goes through
 * Refresh, which pools the cells that left and has the source fill those that came in. The content
 * object stays still and PlaceCell moves the cells themselves. Jumps, drags and snapping all end
 * in ApplyScroll, which expects a position that is already clamped.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/rect_transform.h"

namespace rb {

void ScrollList::Describe(TypeBuilder<ScrollList>& t) {
  t.Field("_direction", &ScrollList::_direction)
      .Field("_cellSize", &ScrollList::_cellSize)
      .Field("_marginStart", &ScrollList::_marginStart)
      .Field("_marginEnd", &ScrollList::_marginEnd)
      .Field("_spacing", &ScrollList::_spacing)
      .Field("_snapping", &ScrollList::_snapping)
      .Field("_snapDuration", &ScrollList::_snapDuration)
      .Field("_draggable", &ScrollList::_draggable);
}

// Records the starting size, so the first LateUpdate does not take it for a change.
void ScrollList::Awake() { _lastViewport = viewportLength(); }

// Only stores the handle. Count and offsets still belong to the last ReloadData, so call that
// afterwards.
void ScrollList::SetDataSource(Handle<ScrollListDataSource> source) { _source = std::move(source); }

Transform& ScrollList::content() {
  // The handle reads empty once the object is gone; then a child named Content is adopted or a new
  // one made.
  if (GameObject* c = _content.Get()) return c->transform();
  GameObject* object = nullptr;
  if (Transform* found = transform().Find("Content")) object = &found->gameObject();
  else object = &scene().CreateObject("Content", &transform());
  // Stretched over the viewport, so cell anchors on the content are also anchors on the viewport.
  if (!object->GetComponent<RectTransform>()) object->AddComponent<RectTransform>().Stretch();
  _content = object->handle();
  return object->transform();
}

float ScrollList::viewportLength() const {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return 0;
  Vec2 size = rt->size();
  return std::max(0.f, _direction == ScrollDirection::Vertical ? size.y : size.x);
}

float ScrollList::contentLength() const {
  if (_lengths.empty()) return _marginStart + _marginEnd;
  // No spacing follows the last cell. Margins of 10, spacing 5 and three cells of 100 give starts
  // 10, 115 and 220 and a length of 330; a viewport of 200 can then scroll to 130.
  return _starts.back() + _lengths.back() + _marginEnd;
}

float ScrollList::maxScrollPosition() const { return std::max(0.f, contentLength() - viewportLength()); }

float ScrollList::Clamp(float position) const {
  // NaN would pass through std::clamp and spoil the later comparisons.
  if (!std::isfinite(position)) return 0;
  return std::clamp(position, 0.f, maxScrollPosition());
}

float ScrollList::CellStart(int index) const {
  if (index < 0 || index >= cellCount()) return 0;
  return _starts[index];
}

float ScrollList::CellLength(int index) const {
  if (index < 0 || index >= cellCount()) return 0;
  return _lengths[index];
}

GameObject* ScrollList::CellAt(int index) const {
  auto it = _visible.find(index);
  return it == _visible.end() ? nullptr : it->second.Get();
}

std::vector<int> ScrollList::VisibleIndices() const {
  std::vector<int> out;
  for (auto& [i, cell] : _visible)
    if (cell) out.push_back(i);
  return out;
}

void ScrollList::ReloadData() {
  _starts.clear();
  _lengths.clear();
  if (ScrollListDataSource* source = _source.Get()) {
    int count = std::max(0, source->CellCount());
    float at = _marginStart;
    for (int i = 0; i < count; ++i) {
      Vec2 size = source->CellSize(i).value_or(_cellSize);
      float length = std::max(0.f, _direction == ScrollDirection::Vertical ? size.y : size.x);
      _starts.push_back(at);
      _lengths.push_back(length);
      at += length + _spacing;
    }
  }
  // The new content may be shorter than the old scroll position.
  _scroll = Clamp(_scroll);
  Refresh(true);
}

void ScrollList::SetScrollPosition(float position) {
  _jump.Kill();
  ApplyScroll(Clamp(position));
}

void ScrollList::ApplyScroll(float position) {
  _scroll = position;
  Refresh(false);
}

void ScrollList::LateUpdate() {
  // A list on a hidden canvas waits: the first frame it is shown again catches up.
  if (!_canvasFound || _canvasAt != scene().structureVersion()) {
    auto* rt = GetComponent<RectTransform>();
    _canvas = rt ? rt->layoutCanvas() : nullptr;
    _canvasAt = scene().structureVersion();
    _canvasFound = true;
  }
  // Leaving before _lastViewport is updated is what lets a size change made while hidden be
  // noticed later.
  if (_canvas && !_canvas->enabled()) return;
  // The viewport follows the screen size; refill when it changed.
  float viewport = viewportLength();
  if (viewport != _lastViewport) {
    _lastViewport = viewport;
    _scroll = Clamp(_scroll);
    Refresh(false);
  }
}

void ScrollList::Refresh(bool refill) {
  ScrollListDataSource* source = _source.Get();
  float lo = _scroll, hi = _scroll + viewportLength();
  auto inView = [&](int i) {
    // Cells that only touch an edge of the view do not count. Without a source nothing is in view,
    // so the loop below pools every live cell.
    return source && i < cellCount() && _starts[i] < hi && _starts[i] + _lengths[i] > lo;
  };
  // Free what left the view first, so the cells coming in can reuse it.
  for (auto it = _visible.begin(); it != _visible.end();) {
    if (refill || !it->second || !inView(it->first)) {
      if (GameObject* cell = it->second.Get()) {
        cell->SetActive(false);
        _pool.push_back(cell->handle());
      }
      it = _visible.erase(it);
    } else {
      ++it;
    }
  }
  if (!source) return;
  // Finds the last cell starting at or before the view, which needs ascending starts. With starts
  // 10, 115 and 220 and lo at 115 it gives 1; inside the start margin it gives -1, raised to 0
  // below.
  int first = static_cast<int>(std::upper_bound(_starts.begin(), _starts.end(), lo) - _starts.begin()) - 1;
  for (int i = std::max(0, first); i < cellCount() && _starts[i] < hi; ++i) {
    // The view can begin in the gap after the first cell: at lo 112, cell 0 has already ended at
    // 110.
    if (!inView(i)) continue;
    if (auto it = _visible.find(i); it != _visible.end()) {
      PlaceCell(*it->second, i);
      continue;
    }
    GameObject* reused = nullptr;
    // Pooled cells may have been destroyed meanwhile; their empty handles are dropped until a live
    // one turns up. If none does, the source gets null.
    while (!_pool.empty() && !reused) {
      reused = _pool.back().Get();
      _pool.pop_back();
    }
    if (reused) reused->SetActive(true);
    GameObject& cell = source->CellForIndex(i, reused);
    // The offered cell has already left the pool, so if the source returns another object nothing
    // would track this one.
    if (reused && &cell != reused) scene().Destroy(*reused);
    if (cell.transform().parent() != &content()) cell.transform().SetParent(&content(), false);
    _visible[i] = cell.handle();
    PlaceCell(cell, i);
  }
}

void ScrollList::PlaceCell(GameObject& cell, int index) {
  auto* rt = cell.GetComponent<RectTransform>();
  if (!rt) rt = &cell.AddComponent<RectTransform>();
  ScrollListDataSource* source = _source.Get();
  Vec2 size = (source ? source->CellSize(index) : std::nullopt).value_or(_cellSize);
  // Distance from the leading edge of the viewport: a start of 220 at scroll 115 gives 105. The
  // index must be below cellCount().
  float offset = _starts[index] - _scroll;
  rt->sizeDelta = size;
  if (_direction == ScrollDirection::Vertical) {
    rt->SetAnchors({0.5f, 1});
    rt->pivot = {0.5f, 1};
    // Negative because y points up while the list runs down from the top edge.
    rt->anchoredPosition = {0, -offset};
  } else {
    rt->SetAnchors({0, 0.5f});
    rt->pivot = {0, 0.5f};
    rt->anchoredPosition = {offset, 0};
  }
}

void ScrollList::JumpToIndex(int index, float offset, float cellOffset, Ease ease, float duration,
                             std::function<void()> onComplete) {
  // Stopped first, or the old tween would go on writing the scroll position.
  _jump.Kill();
  float target = _scroll;
  if (cellCount() > 0) {
    index = std::clamp(index, 0, cellCount() - 1);
    // To centre cell 2 (start 220, length 100) in a viewport of 200, both offsets are 0.5: 220 +
    // 50 - 100 = 170, clamped to 130 when that is the maximum.
    target = Clamp(_starts[index] + cellOffset * _lengths[index] - offset * viewportLength());
  }
  TweenEngine* engine = TweenEngine::Of(scene());
  // The negated test also sends a NaN duration here. A list already at its target finishes at
  // once, callback included.
  if (!(duration > 0) || !engine || target == _scroll) {
    ApplyScroll(target);
    if (onComplete) onComplete();
    return;
  }
  // The real clock, so lists scroll in menus shown while the game is paused.
  _jump = DoValue(*this, _scroll, target, duration, [this](float v) { ApplyScroll(v); });
  _jump.SetEase(ease).SetUpdate(true);
  if (onComplete) _jump.OnComplete(std::move(onComplete));
}

float ScrollList::SnapTarget() const {
  float best = _scroll, bestDistance = -1;
  for (int i = 0; i < cellCount(); ++i) {
    // Starts are clamped before comparing, so the end of the list is a resting place too. With
    // starts 10, 115 and 220, a maximum of 130 and scroll 124, the distances are 114, 9 and 6, and
    // it snaps to 130. On a tie the earlier cell wins.
    float d = std::fabs(Clamp(_starts[i]) - _scroll);
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = Clamp(_starts[i]);
    }
  }
  return best;
}

void ScrollList::BeginDrag() {
  // The finger takes over from a running jump or snap, which would otherwise pull against it.
  _jump.Kill();
  _dragging = true;
}

void ScrollList::Drag(Vec2 canvasDelta) {
  if (!_dragging) return;
  // The content follows the finger: pushing up shows later cells, and so does pushing left.
  float along = _direction == ScrollDirection::Vertical ? canvasDelta.y : -canvasDelta.x;
  // Dragging up by 20 in a vertical list at 100 gives 120; the clamp stops it at both ends.
  ApplyScroll(Clamp(_scroll + along));
}

void ScrollList::EndDrag() {
  if (!_dragging) return;
  _dragging = false;
  // Without snapping the list stays where it was let go.
  if (!_snapping || cellCount() == 0) return;
  float target = SnapTarget();
  TweenEngine* engine = TweenEngine::Of(scene());
  if (!engine || !(_snapDuration > 0)) {
    ApplyScroll(target);
    return;
  }
  _jump = DoValue(*this, _scroll, target, _snapDuration, [this](float v) { ApplyScroll(v); });
  _jump.SetEase(Ease::OutQuad).SetUpdate(true);
}

}  // namespace rb
