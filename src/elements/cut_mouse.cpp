/*
 * Turns the pointer's movement into ray casts that cut chains and into a fading line. Update moves
 * currentMouse to the pointer, cuts along the stretch from oldMouse and appends to _trail, then
 * makes the current point the next frame's start. DrawTrail runs even with no button held, so the
 * line goes on fading after the release.
 */
#include "elements/cut_mouse.h"

#include <algorithm>

#include "elements/chain.h"
#include "elements/link.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace rb {

void CutMouse::Awake() { _line = HandleTo(GetComponent<LineRenderer>()); }

void CutMouse::Update() {
  auto* input = scene().Service<InputSystem>();
  Camera* camera = Camera::Main(scene());
  double now = time().unscaledTime;
  if (input && camera) {
    Vec3 pointer{camera->ScreenToWorldPoint(input->PointerPosition()), 0};
    if (input->PointerPressedThisFrame()) {
      cutOn = true;
      // Both ends start at the press point, so the first stretch has zero length and Cut returns
      // at once.
      oldMouse = pointer;
      currentMouse = pointer;
      _trail.clear();
    }
    if (cutOn) {
      // The stretch moved in the frame of the release counts too: a quick flick lets go at once.
      currentMouse = pointer;
      Cut(oldMouse.xy(), currentMouse.xy());
      _trail.push_back({currentMouse.xy(), now});
    }
    if (input->PointerReleasedThisFrame()) cutOn = false;
  }
  oldMouse = currentMouse;
  DrawTrail(now);
}

void CutMouse::Cut(Vec2 from, Vec2 to) {
  Vec2 stroke = to - from;
  float length = stroke.Length();
  // This also keeps the division by length below from dividing by zero.
  if (length <= 0) return;
  auto* world = scene().Service<PhysicsWorld>();
  if (!world) return;
  // One cast yields a single hit, so a stretch crossing several links cuts at most one of them.
  auto hit = world->Raycast(from, stroke / length, length);
  if (!hit || !hit->collider) return;
  GameObject& object = hit->collider->gameObject();
  Link* link = object.GetComponentInParent<Link>();
  if (Chain* chain = link ? link->chain() : nullptr) chain->CutMe(object);
}

// The stroke is the last stretch of points still younger than the fade time.
void CutMouse::DrawTrail(double now) {
  std::erase_if(_trail, [&](const TrailPoint& p) { return now - p.bornAt > _fadeSeconds; });
  LineRenderer* line = _line.Get();
  if (!line) return;
  std::vector<Vec2> points;
  points.reserve(_trail.size());
  for (const TrailPoint& p : _trail) points.push_back(p.at);
  // A line needs two ends, so a lone point is doubled.
  if (points.size() == 1) points.push_back(points.front());
  line->SetPositions(std::move(points));
}

}  // namespace rb
