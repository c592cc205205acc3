#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/vec.h"
#include "platform/input/input_event.h"
#include "platform/scene/handle.h"

namespace rb {

class Button;
class Canvas;
class GameObject;
class Scene;
class ScrollList;

// Routes pointer events to the UI before gameplay sees them. Canvases are tried
// from the top (highest sortingOrder, then the last shown); hidden canvases and
// inactive objects do not count. The first raycast target under the pointer (an
// Image or Text with raycastTarget, a Button, a ScrollList) takes the press for the
// first Button and ScrollList above it, and blocks everything below even when it
// does nothing (a shown full-screen panel takes the pointer). Each pointer (mouse,
// finger) is followed on its own, so two fingers can hold two buttons.
class UiEventSystem {
 public:
  // Screen pixels a press must travel before a scroll list takes it as a drag.
  static constexpr float kDragThreshold = 12;

  // Takes one pointer event (logical screen pixels); true when the UI used it.
  // Moves and the release of a press the UI took are always the UI's.
  bool HandlePointer(Scene& scene, const InputEvent& event);

  // The topmost raycast target under a screen point, or null.
  static GameObject* Raycast(const Scene& scene, Vec2 screenPoint);
  // The shown canvases, the one on top first.
  static std::vector<Canvas*> CanvasesTopDown(const Scene& scene);

  // Whether a pointer is pressing something of the UI.
  bool IsCaptured(std::int64_t pointerId) const { return _presses.contains(pointerId); }

 private:
  struct Press {
    Handle<Button> button;  // empty unless the press went down on an interactable button
    Handle<ScrollList> list;
    Handle<Canvas> canvas;
    Vec2 start;
    Vec2 last;
    bool dragging = false;
  };
  bool Down(const Scene& scene, const InputEvent& event);
  void Move(Press& press, const InputEvent& event);
  void Up(const Scene& scene, Press& press, const InputEvent& event);

  std::map<std::int64_t, Press> _presses;
};

// Clicks the Button of the object at a "/"-separated path from a root ("Menu/Play"),
// as a pointer would: down, up, click. False when there is no such object or button,
// or it is inactive, hidden or not interactable.
bool ClickObjectByPath(Scene& scene, const std::string& path);

}  // namespace rb
