/*
 * Finds the UI object under a pointer and turns that pointer's down, move and up into button
 * presses and list drags. A down that hits something stores a Press under the pointer id; later
 * moves and the up look it up there and count as used even if the pointer has left the widget. A
 * press may hold both a button and a list until movement passes the threshold and the list wins.
 * Widgets are kept as handles and checked again at each event, since they may be gone by then.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"

namespace rb {

namespace {

// One enabled target is enough: an object whose Button is disabled still blocks the pointer
// through an enabled Graphic with raycastTarget set.
bool IsRaycastTarget(const GameObject& o) {
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget()) return true;
  if (auto* b = o.GetComponent<Button>(); b && b->enabled()) return true;
  if (auto* l = o.GetComponent<ScrollList>(); l && l->enabled()) return true;
  return false;
}

// Children before their parent and later siblings first: the reverse of drawing.
GameObject* HitTree(GameObject& o, Vec2 canvasPoint) {
  auto* rt = o.GetComponent<RectTransform>();
  // An object without a RectTransform cannot be hit itself, but its children are still searched
  // unless it carries an enabled ScrollList.
  bool inside = rt && rt->ContainsCanvasPoint(canvasPoint);
  // A scroll list clips its cells: nothing of it is hit outside its viewport.
  if (auto* list = o.GetComponent<ScrollList>(); list && list->enabled() && !inside) return nullptr;
  const auto& children = o.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    GameObject& child = (*it)->gameObject();
    // A nested canvas is skipped because CanvasesTopDown lists it separately; entering it here
    // would ignore its own sorting order.
    if (!child.activeSelf() || child.IsDestroyed() || child.GetComponent<Canvas>()) continue;
    if (GameObject* hit = HitTree(child, canvasPoint)) return hit;
  }
  return inside && IsRaycastTarget(o) ? &o : nullptr;
}

// Disabled components are passed over, so an enabled Button further up can still take the press.
// The object holding the Canvas is checked before the walk stops there.
template <typename T>
T* EnabledInParents(GameObject& from) {
  for (Transform* t = &from.transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<T>(); c && c->enabled()) return c;
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

std::vector<Canvas*> UiEventSystem::CanvasesTopDown(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.FindAll<Canvas>())
    if (c->isActiveAndEnabled()) canvases.push_back(c);
  // Canvases equal in both order and sequence keep the order FindAll gave them.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
    return a->shownSequence() > b->shownSequence();
  });
  return canvases;
}

GameObject* UiEventSystem::Raycast(const Scene& scene, Vec2 screenPoint) {
  for (Canvas* canvas : CanvasesTopDown(scene))
    if (GameObject* hit = HitTree(canvas->gameObject(), canvas->ScreenToCanvas(screenPoint))) return hit;
  return nullptr;
}

bool UiEventSystem::HandlePointer(Scene& scene, const InputEvent& event) {
  switch (event.kind) {
    case InputEventKind::PointerDown:
      return Down(scene, event);
    case InputEventKind::PointerMove:
    case InputEventKind::PointerUp: {
      auto it = _presses.find(event.pointerId);
      if (it == _presses.end()) return false;
      if (event.kind == InputEventKind::PointerMove) {
        Move(it->second, event);
      } else {
        // The press is copied and erased first, so IsCaptured is already false while Up calls the
        // button and list, and Up does not depend on the map entry.
        Press press = it->second;
        _presses.erase(it);
        Up(scene, press, event);
      }
      return true;
    }
    default:
      return false;
  }
}

bool UiEventSystem::Down(const Scene& scene, const InputEvent& event) {
  // A second down without an up (a lost release) ends the first press.
  if (auto it = _presses.find(event.pointerId); it != _presses.end()) {
    Press old = it->second;
    _presses.erase(it);
    if (Button* b = old.button.Get()) b->Release(false);
    if (ScrollList* l = old.list.Get()) l->EndDrag();
  }
  GameObject* hit = Raycast(scene, event.position);
  // Without a hit no Press is stored, so this pointer's moves and up are reported as unused too.
  if (!hit) return false;
  Press press;
  press.start = press.last = event.position;
  press.canvas = HandleTo(hit->GetComponentInParent<Canvas>());
  // A button that refuses PressDown is not remembered, yet the press is still stored and the
  // pointer stays captured.
  if (Button* button = EnabledInParents<Button>(*hit); button && button->PressDown()) press.button = HandleTo(button);
  if (ScrollList* list = EnabledInParents<ScrollList>(*hit); list && list->draggable()) press.list = HandleTo(list);
  _presses[event.pointerId] = press;
  return true;
}

void UiEventSystem::Move(Press& press, const InputEvent& event) {
  ScrollList* list = press.list.Get();
  // Distance is measured straight from the start, not summed over moves, and exactly 12 pixels is
  // not yet a drag.
  if (list && !press.dragging && Vec2::Distance(event.position, press.start) > kDragThreshold) {
    press.dragging = true;
    // The list takes the gesture over; the button under it lets go without a click.
    if (Button* b = press.button.Get()) b->Release(false);
    press.button.Reset();
    list->BeginDrag();
    // Going back to the start hands the list the travel spent below the threshold: from x 100 to
    // 108 and then 115, the first drag delta is 15, not 7.
    press.last = press.start;
  }
  if (press.dragging && list) {
    Canvas* canvas = press.canvas.Get();
    float scale = canvas ? canvas->ScaleFactor() : 1.f;
    Vec2 delta = event.position - press.last;
    // Screen y grows downward and canvas y upward, hence the minus. At scale factor 2 a move of
    // (10, 6) becomes (5, -3).
    list->Drag({delta.x / scale, -delta.y / scale});
  }
  press.last = event.position;
}

void UiEventSystem::Up(const Scene& scene, Press& press, const InputEvent& event) {
  if (ScrollList* list = press.list.Get(); list && press.dragging) list->EndDrag();
  Button* button = press.button.Get();
  // A drag has already reset the button handle, so its release ends here without a click.
  if (!button) return;
  // The cast is repeated at the release point: if another object now covers the button, the
  // release counts as outside.
  GameObject* hit = Raycast(scene, event.position);
  bool inside = hit && EnabledInParents<Button>(*hit) == button;
  button->Release(inside);
}

bool ClickObjectByPath(Scene& scene, const std::string& path) {
  // The button is found by path without a raycast, so something drawn over it does not matter
  // here.
  GameObject* object = scene.Find(path);
  if (!object || !object->activeInHierarchy()) return false;
  Button* button = object->GetComponent<Button>();
  return button && button->Click();
}

}  // namespace rb
