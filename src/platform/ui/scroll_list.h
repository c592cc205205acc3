#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/scroll_list_data_source.h"

namespace rb {

class Canvas;
class UiEventSystem;

enum class ScrollDirection { Vertical, Horizontal };
RB_ENUM_NAMES(ScrollDirection, {{ScrollDirection::Vertical, "Vertical"}, {ScrollDirection::Horizontal, "Horizontal"}});

// A list of cells scrolled along one axis inside its object's RectTransform (the
// viewport). Only the cells in view exist: cells scrolled out are handed back to
// the data source to fill again. Vertical lists run top to bottom, horizontal ones
// left to right. The scroll position is in canvas pixels from the start (0) to
// maxScrollPosition(). Dragging the pointer scrolls it; children draw clipped to it.
class ScrollList : public Component {
 public:
  static void Describe(TypeBuilder<ScrollList>& t);

  // The source must outlive its use or be a component (the handle then reads empty).
  void SetDataSource(Handle<ScrollListDataSource> source);
  // Asks the source again for the count and sizes and refills every visible cell.
  void ReloadData();

  ScrollDirection direction() const { return _direction; }
  void SetDirection(ScrollDirection direction) { _direction = direction; }
  Vec2 cellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { _cellSize = size; }
  void SetMargins(float start, float end) {
    _marginStart = start;
    _marginEnd = end;
  }
  void SetSpacing(float spacing) { _spacing = spacing; }
  void SetSnapping(bool snapping) { _snapping = snapping; }

  float scrollPosition() const { return _scroll; }
  // Clamped to 0..maxScrollPosition(); stops a running jump.
  void SetScrollPosition(float position);
  float maxScrollPosition() const;
  float contentLength() const;
  float viewportLength() const;
  // Start of a cell along the scroll axis from the content start, canvas pixels.
  float CellStart(int index) const;
  float CellLength(int index) const;

  // Scrolls so that the point `cellOffset` (0..1) along cell `index` sits at `offset`
  // (0..1) along the viewport, clamped to the content. A duration of 0 (or no tween
  // engine) jumps at once. onComplete fires once when it gets there; a later jump,
  // a drag or SetScrollPosition stops this one and its onComplete never fires.
  void JumpToIndex(int index, float offset = 0, float cellOffset = 0, Ease ease = Ease::OutQuad,
                   float duration = 0, std::function<void()> onComplete = nullptr);

  // The content object the cells live under.
  Transform& content();
  // The visible cell of an index, or null.
  GameObject* CellAt(int index) const;
  std::vector<int> VisibleIndices() const;
  int cellCount() const { return static_cast<int>(_lengths.size()); }
  // Whether the pointer can drag it.
  bool draggable() const { return _draggable; }
  void SetDraggable(bool draggable) { _draggable = draggable; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  friend class UiEventSystem;
  // Drag input from the event system, in canvas pixels.
  void BeginDrag();
  void Drag(Vec2 canvasDelta);
  void EndDrag();

  float Clamp(float position) const;
  void ApplyScroll(float position);
  void Refresh(bool refill);
  void PlaceCell(GameObject& cell, int index);
  float SnapTarget() const;

  ScrollDirection _direction = ScrollDirection::Vertical;
  Vec2 _cellSize{100, 100};
  float _marginStart = 0;
  float _marginEnd = 0;
  float _spacing = 0;
  bool _snapping = false;
  float _snapDuration = 0.25f;
  bool _draggable = true;


  Handle<ScrollListDataSource> _source;
  std::vector<float> _starts;   // per cell, from the content start
  std::vector<float> _lengths;  // per cell, along the axis
  float _scroll = 0;
  float _lastViewport = -1;
  std::map<int, Handle<GameObject>> _visible;
  std::vector<Handle<GameObject>> _pool;  // inactive cells waiting to be refilled
  Handle<GameObject> _content;
  // The canvas the list is laid out on, found again when the scene's tree changed.
  const Canvas* _canvas = nullptr;
  std::uint64_t _canvasAt = 0;
  bool _canvasFound = false;
  TweenHandle _jump;
  bool _dragging = false;
};

}  // namespace rb
