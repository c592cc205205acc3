/*
 * Keeps one button focused for keys and pads and turns their events into moves, presses and a
 * drawn ring. HandleButton sorts each event: releases end a repeat, a waiting capture takes the
 * next press, and the rest becomes a move, submit or cancel on the active canvas. Those go through
 * EnsureFocus or Buttons, which look at the scene again each time, so a button that vanished is
 * not acted on. Refresh must run once a frame, since it alone counts down the repeat that
 * HandleButton starts. Geometry here is in screen pixels with y down.
 */
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/control_binding.h"
#include "platform/render/mesh.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_tessellator.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/ui_event_system.h"

namespace rb {

namespace {

// Above every canvas.
constexpr int kRingOrder = 1 << 20;
constexpr float kRingGap = 6;    // screen pixels between the button and the ring
constexpr float kRingWidth = 4;
constexpr float kRingCorner = 14;
constexpr float kBackdropShare = 0.9f;

// All four corners are mapped because the flip from y up to y down, or a rotation, changes which
// corner is smallest. On a 720 high screen at scale 1, canvas y 50 to 90 comes out as 630 to 670.
Rect BoundsOf(const RectTransform& rt, const Canvas& canvas) {
  Rect r = rt.rect();
  Affine2 toCanvas = rt.ToCanvas();
  Vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (Vec2 c : corners) {
    Vec2 s = canvas.CanvasToScreen(toCanvas.Apply(c));
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo, hi};
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Canvas* CanvasOf(const Button& button) { return button.gameObject().GetComponentInParent<Canvas>(); }

// The enabled scroll list a button sits in, and the cell of it that holds the button.
std::pair<ScrollList*, int> ListCellOf(const Button& button) {
  // Trails one step behind the climb, so at the list it is the branch the button hangs on. An
  // index of -1 beside a list means no visible cell matched; the climb ends at a canvas, so a list
  // outside that canvas is not reported.
  GameObject* below = &button.gameObject();
  for (Transform* t = below->transform().parent(); t; t = t->parent()) {
    GameObject& o = t->gameObject();
    if (o.GetComponent<Canvas>()) break;
    if (auto* list = o.GetComponent<ScrollList>(); list && list->enabled()) {
      for (int i : list->VisibleIndices())
        if (GameObject* cell = list->CellAt(i); cell && (cell == below || below->transform().IsChildOf(cell->transform())))
          return {list, i};
      return {list, -1};
    }
    below = &o;
  }
  return {nullptr, -1};
}

Vec2 DirectionVector(FocusNavigator::Direction d) {
  switch (d) {
    case FocusNavigator::Direction::Left: return {-1, 0};
    case FocusNavigator::Direction::Right: return {1, 0};
    case FocusNavigator::Direction::Up: return {0, -1};
    case FocusNavigator::Direction::Down: return {0, 1};
  }
  return {0, 0};
}

}  // namespace

Canvas* FocusNavigator::ActiveCanvas(const Scene& scene) {
  // One walk over the buttons, not one per canvas: this runs every frame the ring shows.
  std::vector<Canvas*> withButtons;
  for (Button* b : scene.FindAll<Button>())
    if (b->IsClickable()) withButtons.push_back(CanvasOf(*b));
  // A canvas whose clickable buttons are all off screen or backdrops is passed over for the next
  // one down.
  for (Canvas* canvas : UiEventSystem::CanvasesTopDown(scene))
    if (canvas->navigable() && std::find(withButtons.begin(), withButtons.end(), canvas) != withButtons.end() &&
        !Buttons(*canvas).empty())
      return canvas;
  return nullptr;
}

Rect FocusNavigator::ScreenBounds(const Button& button) {
  auto* rt = button.gameObject().GetComponent<RectTransform>();
  Canvas* canvas = CanvasOf(button);
  if (!rt || !canvas) return {};
  return BoundsOf(*rt, *canvas);
}

std::vector<Button*> FocusNavigator::Buttons(const Canvas& canvas) {
  std::vector<Button*> out;
  Rect screen{{0, 0}, canvas.ScreenSize()};
  for (Button* b : canvas.scene().FindAll<Button>()) {
    if (!b->IsClickable() || CanvasOf(*b) != &canvas) continue;
    if (!b->gameObject().GetComponent<RectTransform>()) continue;
    Rect bounds = ScreenBounds(*b);
    if (!Overlaps(bounds, screen)) continue;
    // A button that covers the screen is a backdrop (tap outside to close), not a choice.
    Vec2 size = bounds.size();
    // Both sides must reach the share: at 1280x720 a button of about 1152 by 648 or more is left
    // out, while a full-width bar 100 high stays.
    if (size.x >= screen.size().x * kBackdropShare && size.y >= screen.size().y * kBackdropShare) continue;
    // A cell scrolled out of its list is there but cannot be seen.
    if (auto [list, cell] = ListCellOf(*b); list) {
      auto* listRt = list->gameObject().GetComponent<RectTransform>();
      if (!listRt || !Overlaps(bounds, BoundsOf(*listRt, canvas))) continue;
    }
    out.push_back(b);
  }
  return out;
}

void FocusNavigator::SetFocus(Button* button) {
  _focus = HandleTo(button);
  if (!button) return;
  Canvas* canvas = CanvasOf(*button);
  // Drops entries whose canvas is gone, so those of closed popups do not pile up.
  std::erase_if(_remembered, [](auto& entry) { return !entry.first; });
  auto it = std::find_if(_remembered.begin(), _remembered.end(), [&](auto& e) { return e.first.Get() == canvas; });
  if (it == _remembered.end()) _remembered.emplace_back(HandleTo(canvas), HandleTo(button));
  else it->second = HandleTo(button);
  // Keep the focused cell inside its list's view.
  auto [list, cell] = ListCellOf(*button);
  if (!list || cell < 0) return;
  // Scrolls by the least that shows the cell: with a view of 250 at position 100, a cell from 300
  // to 400 ends past 350, so the position becomes 150.
  float start = list->CellStart(cell), end = start + list->CellLength(cell);
  float view = list->viewportLength();
  if (start < list->scrollPosition()) list->SetScrollPosition(start);
  else if (end > list->scrollPosition() + view) list->SetScrollPosition(end - view);
}

Button* FocusNavigator::EnsureFocus(Scene& scene) {
  Canvas* canvas = ActiveCanvas(scene);
  if (!canvas) return nullptr;
  auto buttons = Buttons(*canvas);
  if (Button* b = _focus.Get(); b && std::find(buttons.begin(), buttons.end(), b) != buttons.end()) return b;
  for (auto& [c, b] : _remembered)
    if (c.Get() == canvas && b && std::find(buttons.begin(), buttons.end(), b.Get()) != buttons.end()) {
      SetFocus(b.Get());
      return b.Get();
    }
  // Play and confirm buttons sit in the middle, close buttons in the corners.
  Vec2 middle = canvas->ScreenSize() * 0.5f;
  // The list cannot be empty, since ActiveCanvas returned this canvas only after Buttons found
  // one; equal distances keep the earlier button.
  Button* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Button* b : buttons) {
    float d = Vec2::Distance(ScreenBounds(*b).center(), middle);
    if (d < bestDistance) {
      bestDistance = d;
      best = b;
    }
  }
  SetFocus(best);
  return best;
}

void FocusNavigator::Refresh(Scene& scene) {
  if (!_ringShown) return;
  if (!EnsureFocus(scene)) {
    // A direction held over from a closed menu must not start moving in the next one.
    _repeat.reset();
    return;
  }
  if (!_repeat) return;
  // Unscaled time, so held keys repeat in a menu shown over a game with time stopped.
  _repeat->wait -= scene.time().unscaledDeltaTime;
  // A long frame moves once, not a burst.
  if (_repeat->wait > 1e-9) return;
  // Set, not added to, so the overshoot is dropped: a wait of 0.02 after a 0.5 second frame makes
  // one move, then waits 0.1 again.
  _repeat->wait = kRepeatInterval;
  Move(scene, _repeat->direction);
}

void FocusNavigator::StartRepeat(Direction direction, const InputEvent& source) {
  _repeat = Repeat{direction, source.kind, source.key, source.padButton, kRepeatDelay};
}

void FocusNavigator::StopRepeat(const InputEvent& e) {
  if (!_repeat) return;
  // A key or pad button ends only the repeat it started, so letting go of Left after pressing
  // Right keeps Right going.
  bool ends = (e.kind == InputEventKind::KeyUp && _repeat->source == InputEventKind::KeyDown && e.key == _repeat->key) ||
              (e.kind == InputEventKind::PadButtonUp && _repeat->source == InputEventKind::PadButtonDown &&
               e.padButton == _repeat->padButton) ||
              (e.kind == InputEventKind::PadAxis && _repeat->source == InputEventKind::PadAxis) ||
              e.kind == InputEventKind::PadDisconnected;
  if (ends) _repeat.reset();
}

bool FocusNavigator::MoveWithin(Canvas& canvas, Button& from, Direction direction) {
  Vec2 d = DirectionVector(direction);
  Rect a = ScreenBounds(from);
  Vec2 origin = a.center();
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : Buttons(canvas)) {
    if (b == &from) continue;
    Vec2 delta = ScreenBounds(*b).center() - origin;
    float along = delta.x * d.x + delta.y * d.y;
    // Leaves out buttons level with or behind the start; along is the distance in the wanted
    // direction.
    if (along < 1) continue;
    float across = std::fabs(delta.x * d.y - delta.y * d.x);
    // Straight ahead beats diagonal: sideways distance counts double.
    float score = along + 2 * across;
    // 100 ahead and 30 aside scores 160, so a button 150 straight ahead wins with 150.
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (!best) return false;
  SetFocus(best);
  return true;
}

bool FocusNavigator::ScrollToward(Button& from, Direction direction) {
  auto [list, cell] = ListCellOf(from);
  if (!list) return false;
  bool vertical = list->direction() == ScrollDirection::Vertical;
  float sign = 0;
  if (vertical && (direction == Direction::Up || direction == Direction::Down)) sign = direction == Direction::Down ? 1 : -1;
  if (!vertical && (direction == Direction::Left || direction == Direction::Right)) sign = direction == Direction::Right ? 1 : -1;
  if (sign == 0) return false;
  float before = list->scrollPosition();
  float step = cell >= 0 ? list->CellLength(cell) : list->cellSize().y;
  list->SetScrollPosition(before + sign * std::max(step, 1.f));
  // An unchanged position means the list gave no more, which ends the tries in Move.
  return list->scrollPosition() != before;
}

bool FocusNavigator::Move(Scene& scene, Direction direction) {
  Canvas* canvas = ActiveCanvas(scene);
  Button* from = EnsureFocus(scene);
  if (!canvas || !from) return false;
  if (MoveWithin(*canvas, *from, direction)) return true;
  // At the edge of a list's view: scroll the next cells in and look again.
  for (int tries = 0; tries < 3 && ScrollToward(*from, direction); ++tries)
    if (MoveWithin(*canvas, *from, direction)) return true;
  return false;
}

bool FocusNavigator::Submit(Scene& scene) {
  Button* b = EnsureFocus(scene);
  return b && b->Click();
}

bool FocusNavigator::Cancel(Scene& scene) {
  Canvas* canvas = ActiveCanvas(scene);
  if (!canvas) return false;
  for (Button* b : Buttons(*canvas))
    if (b->isCancel()) return b->Click();
  return false;
}

bool FocusNavigator::HandleStick(Scene& scene, const InputEvent& e) {
  if (e.padAxis != PadAxis::LeftX && e.padAxis != PadAxis::LeftY) return false;
  bool x = e.padAxis == PadAxis::LeftX;
  // Picks the pair in _stickHeld: left and right sit at 0 and 1, up and down at 2 and 3.
  int negative = x ? 0 : 2;
  bool moved = false;
  for (int side = 0; side < 2; ++side) {
    bool pushed = side == 0 ? e.axisValue <= -kStickThreshold : e.axisValue >= kStickThreshold;
    bool& held = _stickHeld[negative + side];
    Direction d = x ? (side == 0 ? Direction::Left : Direction::Right) : (side == 0 ? Direction::Up : Direction::Down);
    // Only the crossing of the threshold counts; later events from a stick still held change
    // nothing here, and Refresh does the repeating.
    if (pushed && !held) {
      bool wasShown = _ringShown;
      _ringShown = true;
      if (wasShown) Move(scene, d);
      else EnsureFocus(scene);
      StartRepeat(d, e);
      moved = true;
    } else if (!pushed && held && _repeat && _repeat->source == InputEventKind::PadAxis && _repeat->direction == d) {
      // The direction is compared so that letting X go does not stop a repeat held on Y.
      _repeat.reset();
    }
    held = pushed;
  }
  return moved;
}

bool FocusNavigator::HandleButton(Scene& scene, const InputEvent& e) {
  if (e.kind == InputEventKind::PadDisconnected) {
    // No release will come from a pad that is gone, so a push after reconnecting counts as new.
    _stickHeld = {};
    StopRepeat(e);
    return false;
  }
  // Releases come before the capture test, so a held direction stops even while a capture waits.
  // They return false and so stay free for gameplay.
  if (e.kind == InputEventKind::KeyUp || e.kind == InputEventKind::PadButtonUp) {
    StopRepeat(e);
    return false;
  }
  // Tested before the active canvas, so a capture works with no menu open. Stick motion is not
  // taken as a press.
  if (_capture) {
    if (e.kind != InputEventKind::KeyDown && e.kind != InputEventKind::PadButtonDown) return false;
    // Emptied before the call, so the callback can ask for another press without having it wiped
    // afterwards.
    auto capture = std::move(_capture);
    _capture = nullptr;
    capture(e);
    return true;
  }
  if (!ActiveCanvas(scene)) {
    // Sticks still travel past the threshold in play; keep their state so the
    // first push on a menu counts.
    if (e.kind == InputEventKind::PadAxis) HandleStick(scene, e);
    return false;
  }
  if (e.kind == InputEventKind::PadAxis) return HandleStick(scene, e);
  enum class Act { None, Left, Right, Up, Down, Submit, Cancel } act = Act::None;
  if (e.kind == InputEventKind::KeyDown) {
    switch (e.key) {
      case Key::Left: act = Act::Left; break;
      case Key::Right: act = Act::Right; break;
      case Key::Up: act = Act::Up; break;
      case Key::Down: act = Act::Down; break;
      case Key::Return:
      case Key::Space: act = Act::Submit; break;
      case Key::Escape: act = Act::Cancel; break;
      default: break;
    }
  } else if (e.kind == InputEventKind::PadButtonDown) {
    switch (e.padButton) {
      case PadButton::DpadLeft: act = Act::Left; break;
      case PadButton::DpadRight: act = Act::Right; break;
      case PadButton::DpadUp: act = Act::Up; break;
      case PadButton::DpadDown: act = Act::Down; break;
      case PadButton::A: act = Act::Submit; break;
      case PadButton::B: act = Act::Cancel; break;
      default: break;
    }
  }
  if (act == Act::None) return false;
  // Cancel works with the ring hidden, and the press counts as used even if the canvas has no
  // cancel button.
  if (act == Act::Cancel) {
    Cancel(scene);
    return true;
  }
  // The first press shows where the focus is; it does not act on a button unseen.
  if (!_ringShown) {
    _ringShown = true;
    EnsureFocus(scene);
    return true;
  }
  if (act == Act::Submit) {
    Submit(scene);
    return true;
  }
  Direction d = act == Act::Left ? Direction::Left : act == Act::Right ? Direction::Right
              : act == Act::Up   ? Direction::Up   : Direction::Down;
  Move(scene, d);
  StartRepeat(d, e);
  return true;
}

void FocusNavigator::OnPointer(const InputEvent& e) {
  // The focus itself is kept, so the next key press can show the ring where it was.
  if (e.device == InputDevice::Mouse || e.device == InputDevice::Touch) _ringShown = false;
}

// The callback holds this, so the navigator must stay at its address while the overlay is
// registered.
void FocusNavigator::AttachTo(RenderSystem& renderSystem) {
  _overlay = renderSystem.AddOverlay(kRingOrder, [this](RenderDevice& device) { DrawRing(device); });
}

void FocusNavigator::DrawRing(RenderDevice& device) const {
  Button* b = _focus.Get();
  // The button may have been disabled since the last Refresh, so it is checked again at draw time.
  if (!_ringShown || !b || !b->IsClickable()) return;
  Rect r = ScreenBounds(*b);
  Shape box;
  box.type = ShapeType::RoundedBox;
  box.offset = r.center();
  // The gap counts on both sides: a 200 by 80 button gets a 212 by 92 box.
  box.size = r.size() + Vec2{2 * kRingGap, 2 * kRingGap};
  box.cornerRadius = kRingCorner;
  box.segments = 48;
  std::vector<Vec2> outline = ShapeTessellator::Outline(box);
  Mesh mesh;
  // A dark halo under a warm gold line reads on light and dark panels alike.
  ShapeTessellator::Stroke(outline, true, kRingWidth + 4, Color{0.16f, 0.09f, 0.02f, 0.55f}, mesh);
  ShapeTessellator::Stroke(outline, true, kRingWidth, Color{1.f, 0.84f, 0.25f, 1.f}, mesh);
  device.DrawTriangles(mesh.vertices, mesh.indices);
}

}  // namespace rb
