/*
 * Feeds the game random input before a frame and judges after it whether a player still has
 * something to do. Both halves ask the same two questions: is a level running, and which buttons
 * can be reached. One generator makes the draws, so adding, dropping or reordering a draw changes
 * what a given seed plays. A press spans two calls of BeforeFrame: down in one, up at the start of
 * the next.
 */
#include "soak/soak_player.h"

#include <vector>

#include "flow/game_play_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"

namespace rb {

namespace {

struct Target {
  Button* button;
  Vec2 screenPoint;
};

// Buttons a player could press now: clickable, and on top at their centre.
std::vector<Target> ReachableButtons(const Scene& scene) {
  std::vector<Target> out;
  for (Button* button : scene.FindAll<Button>()) {
    if (!button->IsClickable()) continue;
    const auto* rt = button->GetComponent<RectTransform>();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) continue;
    // Raycast and pointer events take screen points, so the centre goes from the button's own rect
    // to the canvas and then to the screen.
    Vec2 point = canvas->CanvasToScreen(rt->ToCanvas().Apply(rt->rect().center()));
    GameObject* hit = UiEventSystem::Raycast(scene, point);
    // The hit may be a child of the button, so the nearest Button at or above it is compared.
    if (hit && hit->GetComponentInParent<Button>() == button) out.push_back({button, point});
  }
  return out;
}

// A stopped clock counts as no level, so a pause without a reachable button adds to the stuck
// time.
bool LevelRunning(const Scene& scene) {
  if (scene.time().timeScale <= 0) return false;
  const auto* play = scene.FindFirst<GamePlayManager>();
  const GameObject* ball = play ? play->ball() : nullptr;
  return ball && ball->activeInHierarchy();
}

}  // namespace

void SoakPlayer::BeforeFrame(Engine& engine) {
  InputSystem& input = engine.input();
  // The release comes before the early return below, so a press ends on the next call whatever is
  // drawn.
  if (_pointerDown) {
    engine.Feed(InputEvent::Pointer(InputEventKind::PointerUp, _pointer));
    _pointerDown = false;
  }
  auto controls = input.ControlNames();
  // At 60 frames a second this flips about three controls a second. The empty check also keeps
  // size() - 1 from wrapping.
  if (!controls.empty() && Chance(1.0 / 20)) {
    const std::string& name = controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(_random)];
    input.SetControlOverride(name, !input.ControlHeld(name));
  }
  // In a level mostly roll and jump; in the menus click often.
  if (!Chance(LevelRunning(engine.scene()) ? 1.0 / 240 : 1.0 / 30)) return;
  auto targets = ReachableButtons(engine.scene());
  // With a button in reach, four presses in five go to one; with none, each press is a random
  // point.
  if (!targets.empty() && !Chance(0.2)) {
    _pointer = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(_random)].screenPoint;
    ++_buttonPresses;
  } else {
    ++_pointPresses;
    Vec2 screen = Canvas::kDefaultScreenSize;
    _pointer = {std::uniform_real_distribution<float>(0, screen.x)(_random),
                std::uniform_real_distribution<float>(0, screen.y)(_random)};
  }
  engine.Feed(InputEvent::Pointer(InputEventKind::PointerDown, _pointer));
  _pointerDown = true;
}

bool SoakPlayer::AfterFrame(Engine& engine, double dt, std::string& stuck) {
  // Either sign of life restarts the count, so kStuckSeconds measures one unbroken stretch.
  if (LevelRunning(engine.scene()) || !ReachableButtons(engine.scene()).empty()) {
    _stuckFor = 0;
    return true;
  }
  _stuckFor += dt;
  if (_stuckFor < kStuckSeconds) return true;
  stuck = "no level running and no button to press for " + std::to_string(kStuckSeconds) + " s";
  std::vector<std::string> shown;
  for (Canvas* canvas : UiEventSystem::CanvasesTopDown(engine.scene())) shown.push_back(canvas->gameObject().name);
  stuck += "; shown canvases:";
  for (const auto& name : shown) stuck += " " + name;
  return false;
}

}  // namespace rb
