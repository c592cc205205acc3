/*
 * Keeps a collider's Box2D fixtures matched to its component state. OnEnable and OnDisable set
 * _fixturesWanted; CreateFixtures then picks a body, either that of the nearest usable Rigidbody2D
 * or a static one of its own, and the subclass's BuildShapes fills it. Offset and scale changes go
 * through Rebuild, while material and layer changes edit the existing fixtures. Awake must have
 * found a PhysicsWorld first, otherwise nothing is built. Release and WorldGone cut the links at
 * the end.
 */
#include "platform/physics/collider_2d.h"

#include <string>

#include "platform/base/log.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/fixture_builder.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"

namespace rb {

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
  t.Field("isTrigger", &Collider2D::_isTrigger)
      .Field("offset", &Collider2D::_offset)
      .Field("friction", &Collider2D::_friction)
      .Field("bounciness", &Collider2D::_bounciness)
      .Field("density", &Collider2D::_density);
}

Collider2D::~Collider2D() { Release(); }

void Collider2D::Awake() {
  if (_world) return;
  _world = scene().Service<PhysicsWorld>();
  if (_world) _id = _world->AddCollider(*this);
}

void Collider2D::OnEnable() {
  _fixturesWanted = true;
  CreateFixtures();
}

void Collider2D::OnDisable() {
  _fixturesWanted = false;
  DestroyFixtures();
}

void Collider2D::OnDestroy() { Release(); }

void Collider2D::OnLayerChanged() {
  if (_world) _world->MarkPending(*this);
}

// Runs from both OnDestroy and the destructor; the second run finds nothing left to undo. Clearing
// _fixturesWanted first stops a Rebuild in the meantime from making new shapes, and _releasing
// keeps a nested call from releasing the contacts twice. Contacts go before the fixtures they
// refer to.
void Collider2D::Release() {
  _fixturesWanted = false;
  if (_world && !_releasing) {
    _releasing = true;
    _world->ReleaseContacts(*this);
  }
  DestroyFixtures();
  if (_world) {
    if (_ownBody) _world->DestroyBody(_ownBody);
    _world->RemoveCollider(*this);
  }
  _ownBody = nullptr;
  _world = nullptr;
}

// Forgets the pointers without destroying what they point to, since the world owns it. A later
// CreateFixtures returns early on the null _world.
void Collider2D::WorldGone() {
  _world = nullptr;
  _body = nullptr;
  _ownBody = nullptr;
  _attached = nullptr;
  _fixtures.clear();
}

Rigidbody2D* Collider2D::FindRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    for (Rigidbody2D* body : t->gameObject().GetComponents<Rigidbody2D>())
      if (!body->_releasing && !body->IsDestroyed()) return body;
  return nullptr;
}

void Collider2D::CreateFixtures() {
  if (!_fixturesWanted || !_fixtures.empty() || !_world) return;
  // The deferred call runs the checks above again, so a collider disabled before the step ends
  // gets no shapes.
  if (_world->stepping()) {
    PhysicsWorld::ReportInsideStep("Collider2D", gameObject(), "shapes cannot be made");
    _world->AfterStep(*this, [this] { CreateFixtures(); });
    return;
  }
  Rigidbody2D* rigidbody = FindRigidbody();
  // A rigidbody that yields no body is treated like none at all, and the collider falls back to
  // its static body.
  PhysicsBody* body = rigidbody ? rigidbody->EnsureBody() : nullptr;
  if (body) {
    if (_ownBody) _world->DestroyBody(_ownBody);
    _ownBody = nullptr;
  } else {
    rigidbody = nullptr;
    if (!_ownBody) {
      _ownBody = _world->CreateBody(transform(), nullptr, b2_staticBody);
      _ownBody->body->SetEnabled(true);
    } else {
      // DestroyFixtures leaves _ownBody in place, so enabling again reuses it, and it must first
      // catch up with the transform.
      _world->ResetPose(*_ownBody);
    }
    body = _ownBody;
  }
  _body = body;
  _attached = rigidbody;
  int layer = gameObject().layer();
  if (layer < 0 || layer >= PhysicsWorld::kLayerCount) {
    Log::Error("Collider2D on \"" + gameObject().name + "\": layer " + std::to_string(layer) +
               " is outside 0..31; using layer 0");
    layer = 0;
  }
  // Layer and scale as built are what CheckObjectChanges compares against later.
  _builtLayer = layer;
  _builtScale = transform().lossyScale();
  FixtureBuilder builder(*this, *body);
  BuildShapes(builder);
  if (rigidbody) rigidbody->ApplyMass();
  WakeTouchedBodies();
}

void Collider2D::WakeTouchedBodies() {
  if (!_body || !_world || _fixtures.empty() || !_body->body->IsEnabled()) return;
  if (_body->body->GetType() != b2_staticBody) _body->body->SetAwake(true);
  for (b2Fixture* fixture : _fixtures) WakeBodiesOverlapping(_world->native(), *fixture);
}

void Collider2D::DestroyFixtures() {
  if (_body && _world)
    for (b2Fixture* fixture : _fixtures) _world->DestroyFixture(fixture);
  _fixtures.clear();
  _body = nullptr;
  // The link is cleared before ApplyMass, so the mass is worked out with this collider already
  // detached and without shapes.
  Rigidbody2D* rigidbody = _attached;
  _attached = nullptr;
  if (rigidbody) rigidbody->ApplyMass();
}

void Collider2D::Rebuild() {
  DestroyFixtures();
  CreateFixtures();
}

void Collider2D::ApplyMaterial() {
  // Fixtures exist only together with _body, so this check also guards the _body access below.
  if (_fixtures.empty()) return;
  for (b2Fixture* fixture : _fixtures) {
    fixture->SetSensor(_isTrigger);
    fixture->SetFriction(_friction);
    fixture->SetRestitution(_bounciness);
    fixture->SetDensity(_density);
  }
  // Box2D mixes friction and restitution when a contact starts; touching ones need a reset.
  for (b2ContactEdge* edge = _body->body->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (ColliderOf(contact->GetFixtureA()) == this || ColliderOf(contact->GetFixtureB()) == this) {
      contact->ResetFriction();
      contact->ResetRestitution();
    }
  }
  if (_attached) _attached->ApplyMass();
}

void Collider2D::Refilter() {
  for (b2Fixture* fixture : _fixtures) fixture->Refilter();
}

void Collider2D::CheckObjectChanges() {
  if (_fixtures.empty()) return;
  // The scale can only have changed when the transform (or a parent) did.
  if (transform().moveCount() != _scaleCheckedMoves) {
    // The stored count starts at the largest value, so the first check compares the scale even if
    // the object has not moved.
    _scaleCheckedMoves = transform().moveCount();
    if (transform().lossyScale() != _builtScale) {
      Rebuild();
      return;
    }
  }
  int layer = gameObject().layer();
  if (layer < 0 || layer >= PhysicsWorld::kLayerCount) layer = 0;
  if (layer != _builtLayer) {
    _builtLayer = layer;
    Refilter();
  }
}

void Collider2D::SetTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  ApplyMaterial();
}

void Collider2D::SetOffset(Vec2 offset) {
  _offset = offset;
  // Without fixtures the new offset is just stored, and the next build reads it.
  if (!_fixtures.empty()) Rebuild();
}

void Collider2D::SetFriction(float friction) {
  _friction = friction;
  ApplyMaterial();
}

void Collider2D::SetBounciness(float bounciness) {
  _bounciness = bounciness;
  ApplyMaterial();
}

void Collider2D::SetDensity(float density) {
  _density = density;
  ApplyMaterial();
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  if (!_body) return false;
  for (b2ContactEdge* edge = _body->body->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    // Box2D also lists contacts whose bounding boxes overlap while the shapes are still apart.
    if (!contact->IsTouching()) continue;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if ((a == this && b == &other) || (b == this && a == &other)) return true;
  }
  return false;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  for (b2Fixture* fixture : _fixtures)
    if (fixture->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

}  // namespace rb
