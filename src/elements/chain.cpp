/*
 * Hangs a row of hinged links between two points and lets it break. Build works out how many links
 * fit and how they lie, and AddLink makes each one and hinges it to the body before it.
 * FixedUpdate first rebuilds a cut chain after a revive, then looks for stretched hinges; those
 * links, and the ones given to CutMe, go through Sever. `_links` is the shared state: AddLink
 * fills it, Remove shrinks it when a link calls back, and its size against `_built` tells whether
 * the chain was cut.
 */
#include "elements/chain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/message_broker.h"
#include "elements/link.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/physics/hinge_joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "sound/sound_manager.h"

namespace rb {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Turns a point in the body's local space into a world point by rotating it counterclockwise and
// adding the body's position. At 90 degrees, local (0, 0.2) becomes the offset (-0.2, 0). The
// body's scale plays no part.
Vec2 WorldPoint(const Rigidbody2D& body, Vec2 local) {
  float a = body.rotation() / kDegrees;
  float c = std::cos(a), s = std::sin(a);
  return body.position() + Vec2{c * local.x - s * local.y, s * local.x + c * local.y};
}

}  // namespace

void Chain::Describe(TypeBuilder<Chain>& t) {
  t.Field("_anchorA", &Chain::_anchorA)
      .Field("_anchorB", &Chain::_anchorB)
      .Field("_link", &Chain::_link)
      .Field("_linkLength", &Chain::_linkLength)
      .Field("_length", &Chain::_length)
      .Field("_settings", &Chain::_settings);
}

GameObject* Chain::link(int index) const {
  if (index < 0 || index >= linkCount()) return nullptr;
  return _links[static_cast<std::size_t>(index)].Get();
}

void Chain::Start() {
  // Squared once here so that Overstretched needs no square root; a later change to breakDistance
  // alone would have no effect.
  _settings.breakDistanceSqrt = _settings.breakDistance * _settings.breakDistance;
  Build();
  // Built at the next fixed step, once the held bodies are back where they started.
  bag() += MessageBroker::Default().Receive<ReviveMessage>([this](const ReviveMessage&) { _rebuildAfterRevive = true; });
}

void Chain::Rebuild() {
  for (auto& handle : _links)
    if (GameObject* link = handle.Get(); link && !link->IsDestroyed()) {
      // Leaves the physics at once, so the old links cannot push or pull the new ones while they
      // await destruction.
      if (Rigidbody2D* rb = link->GetComponent<Rigidbody2D>()) rb->SetSimulated(false);
      scene().Destroy(*link);
    }
  // Emptied before Build, so that names and the link count start again from 0 and `_built` counts
  // new links only.
  _links.clear();
  Build();
}

void Chain::Build() {
  GameObject* a = _anchorA.Get();
  if (!a) {
    Log::Error("Chain \"" + gameObject().name + "\": _anchorA is not set; no links are made");
    return;
  }
  // Written as a negated test so that a NaN length is refused as well as zero and negative ones.
  if (!(_linkLength > 0)) {
    Log::Error("Chain \"" + gameObject().name + "\": _linkLength must be above 0; no links are made");
    return;
  }
  GameObject* b = _anchorB.Get();
  Vec2 from = a->transform().position().xy();
  // A free chain hangs straight down and is at least one link long, so it passes the distance
  // check below.
  Vec2 to = b ? b->transform().position().xy() : from + Vec2{0, -std::max(_length, _linkLength)};
  Vec2 span = to - from;
  float distance = span.Length();
  if (distance < _linkLength * 0.5f) {
    Log::Error("Chain \"" + gameObject().name + "\": its anchors are too close for one link; no links are made");
    return;
  }
  // The count is rounded and the links are then spaced to fill the distance exactly. A distance of
  // 3.1 with links of 0.4 gives 7.75, so 8 links, each spanning 0.3875.
  int count = std::max(1, static_cast<int>(std::lround(distance / _linkLength)));
  Vec2 step = span / static_cast<float>(count);
  // Each link's local up points back toward the first anchor.
  Vec2 up = (from - to) / distance;
  // The angle that turns local up (0, 1) onto `up`. A chain hanging straight down gives 0 degrees;
  // one running to the right has `up` (-1, 0) and gives 90.
  float degrees = std::atan2(-up.x, up.y) * kDegrees;
  float halfSpan = distance / static_cast<float>(count) * 0.5f;

  // May be null, in which case the first link is hinged to the world. After that each link's body
  // becomes the one the next link hangs from.
  Rigidbody2D* previous = a->GetComponentInParent<Rigidbody2D>();
  for (int i = 0; i < count; ++i) {
    Vec2 centre = from + step * (static_cast<float>(i) + 0.5f);
    GameObject* made = AddLink(centre, degrees, halfSpan, previous);
    if (!made) return;
    previous = made->GetComponent<Rigidbody2D>();
  }
  // The full count, kept so that FixedUpdate can tell after a revive whether links have been lost.
  _built = linkCount();
  if (b && !_links.empty()) {
    // The last link also holds the far anchor, by the end of the link.
    GameObject* last = _links.back().Get();
    // Added as a second hinge, because the link's first one already holds it to the link before.
    auto& hinge = last->AddComponent<HingeJoint2D>();
    hinge.SetAnchor({0, -halfSpan});
    hinge.SetConnectedBody(b->GetComponentInParent<Rigidbody2D>());
  }
}

GameObject* Chain::AddLink(Vec2 centre, float degrees, float halfSpan, Rigidbody2D* previous) {
  auto* resources = scene().Service<Resources>();
  if (!resources) return nullptr;
  Vec2 local = transform().InverseTransformPoint(centre);
  // The link is made as a child of the chain, so the chain's own turn is taken off: a wanted 90
  // degrees under a chain turned by 30 becomes 60.
  float localDegrees = degrees - transform().rotationZ();
  GameObject* made = resources->Instantiate(scene(), _link.path, Vec3{local, 0}, Vec3{0, 0, localDegrees}, &transform());
  if (!made) {
    Log::Error("Chain \"" + gameObject().name + "\": link template \"" + _link.path + "\" does not build");
    return nullptr;
  }
  made->name = "Link" + std::to_string(_links.size());
  Rigidbody2D* rb = made->GetComponent<Rigidbody2D>();
  if (!rb) {
    Log::Error("Chain \"" + gameObject().name + "\": link template \"" + _link.path +
               "\" has no Rigidbody2D to hinge; no links are made");
    scene().Destroy(*made);
    return nullptr;
  }
  rb->SetMass(_settings.mass);
  rb->SetDrag(_settings.linearDrag);
  rb->SetAngularDrag(_settings.angularDrag);
  rb->SetGravityScale(_settings.grav);
  HingeJoint2D* hinge = made->GetComponent<HingeJoint2D>();
  if (!hinge) hinge = &made->AddComponent<HingeJoint2D>();
  // The link's upper end. Centres lie two half spans apart, so this point meets the lower end of
  // the link before.
  hinge->SetAnchor({0, halfSpan});
  hinge->SetConnectedBody(previous);

  Link* link = made->GetComponent<Link>();
  if (!link) link = &made->AddComponent<Link>();
  Handle<Chain> self = HandleTo(this);
  link->SetChain(self);
  // The chain may be gone first (the whole map is destroyed): then nothing to do.
  link->removeMeFromList = [self](GameObject& object) {
    if (Chain* chain = self.Get()) chain->Remove(object);
  };
  _links.push_back(made->handle());
  return made;
}

void Chain::FixedUpdate() {
  if (_rebuildAfterRevive) {
    _rebuildAfterRevive = false;
    // A whole chain keeps its links; only a cut one has lost its hold.
    if (linkCount() < _built) Rebuild();
  }
  // Gathered first and severed after the walk, so that no Remove can erase from `_links` while the
  // loop is on it. The break below lists a link once even when both its hinges are stretched.
  std::vector<GameObject*> broken;
  for (auto& handle : _links) {
    GameObject* object = handle.Get();
    if (!object || object->IsDestroyed()) continue;
    // Walked in place: a list of the hinges each step would allocate.
    for (const auto& component : object->components())
      if (auto* hinge = dynamic_cast<HingeJoint2D*>(component.get()); hinge && Overstretched(*hinge)) {
        broken.push_back(object);
        break;
      }
  }
  for (GameObject* object : broken) Sever(*object);
}

// Measures the gap between the two points the hinge should hold together. A hinge that is not
// created, or has no body of its own, counts as whole.
bool Chain::Overstretched(const HingeJoint2D& hinge) const {
  if (!hinge.IsCreated()) return false;
  Rigidbody2D* own = hinge.GetComponent<Rigidbody2D>();
  if (!own) return false;
  Vec2 here = WorldPoint(*own, hinge.anchor());
  Rigidbody2D* other = hinge.connectedBody();
  // Without a connected body the connected anchor is already a world point and needs no turning.
  Vec2 there = other ? WorldPoint(*other, hinge.connectedAnchor()) : hinge.connectedAnchor();
  // Both sides are squared: with a breakDistance of 0.5 the limit is 0.25, so a gap of 0.6 (0.36)
  // breaks the link.
  return (here - there).SqrLength() > _settings.breakDistanceSqrt;
}

// Climbs from the object through its parents and cuts at the first one found in `_links`, so
// touching a link's child cuts that link.
void Chain::CutMe(GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    GameObject& candidate = t->gameObject();
    auto found = std::find_if(_links.begin(), _links.end(),
                              [&](const Handle<GameObject>& h) { return h.Get() == &candidate; });
    if (found != _links.end()) {
      Sever(candidate);
      return;
    }
  }
}

void Chain::Sever(GameObject& link) {
  // A link cut twice before it is gone stops here, so the snap sounds once.
  if (link.IsDestroyed()) return;
  // Out of the simulation now, so the halves part this step rather than at the frame's end.
  if (Rigidbody2D* rb = link.GetComponent<Rigidbody2D>()) rb->SetSimulated(false);
  scene().Destroy(link);
  if (auto* sound = SoundManager::Instance()) sound->RopeSnap();
}

void Chain::Remove(GameObject& link) {
  // Handles whose object is already gone are dropped too, so they do not count in linkCount.
  std::erase_if(_links, [&](const Handle<GameObject>& h) { return !h || h.Get() == &link; });
}

}  // namespace rb
