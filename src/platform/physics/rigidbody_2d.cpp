/*
 * Keeps the wanted state of a physics body in plain fields and mirrors it into a Box2D body once
 * one exists. Setters record the value first and then touch the live body, so EnsureBody can
 * replay settings made early; getters prefer the live body and fall back to the fields or the
 * transform. Mass and enabled changes that come during a world step are put off with AfterStep and
 * worked out again then. Release takes it all down once, handing the colliders on if asked.
 */
#include "platform/physics/rigidbody_2d.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

// Dynamic leaves the switch, so it shares the last return with values outside the enum.
int ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

// The inertia and centre of mass overrides are not described here; they come only from their
// setters.
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::_bodyType)
      .Field("simulated", &Rigidbody2D::_simulated)
      .Field("mass", &Rigidbody2D::_mass)
      .Field("useAutoMass", &Rigidbody2D::_useAutoMass)
      .Field("drag", &Rigidbody2D::_drag)
      .Field("angularDrag", &Rigidbody2D::_angularDrag)
      .Field("gravityScale", &Rigidbody2D::_gravityScale)
      .Field("freezeRotation", &Rigidbody2D::_freezeRotation);
}

// After OnDestroy this finds _releasing set and does nothing. Otherwise false leaves the colliders
// without fixtures instead of rebuilding them.
Rigidbody2D::~Rigidbody2D() { Release(false); }

void Rigidbody2D::Awake() { CreateBodyAndTakeColliders(); }

// Safe to repeat: a collider already attached to this body is skipped, as is one whose nearest
// body is another Rigidbody2D.
void Rigidbody2D::CreateBodyAndTakeColliders() {
  if (!EnsureBody()) return;
  // Colliders enabled before this body existed move onto it.
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true))
    if (collider->_fixturesWanted && collider->_attached != this && collider->FindRigidbody() == this)
      collider->Rebuild();
}

// The wish is stored apart from the body because there may be none yet; EnsureBody applies it
// later.
void Rigidbody2D::OnEnable() {
  _enabledWanted = true;
  ApplyEnabled();
}

void Rigidbody2D::OnDisable() {
  _enabledWanted = false;
  ApplyEnabled();
}

void Rigidbody2D::OnDestroy() { Release(true); }

PhysicsBody* Rigidbody2D::EnsureBody() {
  if (_body) return _body;
  // Release lets colliders build fixtures again while it runs, and none of them may bring this
  // body back.
  if (_releasing || IsDestroyed()) return nullptr;
  // The world is looked up and joined once; a later try after a refused CreateBody keeps the same
  // one.
  if (!_world) {
    _world = scene().Service<PhysicsWorld>();
    if (!_world) return nullptr;
    _world->AddRigidbody(*this);
  }
  _body = _world->CreateBody(transform(), this, ToBox2D(_bodyType));
  if (!_body) {
    // Asked for inside the step: made right after it, and the colliders waiting move on.
    _world->AfterStep(*this, [this] { CreateBodyAndTakeColliders(); });
    return nullptr;
  }
  // Setters called before this point only filled the fields, so all of them are replayed here.
  // Box2D wants radians per second, hence the conversion of the angular velocity.
  b2Body* b = _body->body;
  b->SetLinearDamping(_drag);
  b->SetAngularDamping(_angularDrag);
  b->SetGravityScale(_gravityScale);
  b->SetFixedRotation(_freezeRotation);
  b->SetLinearVelocity(ToB2(_velocity));
  b->SetAngularVelocity(_angularVelocity * kDegToRad);
  ApplyMass();
  ApplyEnabled();
  return _body;
}

// _releasing is never cleared, so a component is released at most once.
void Rigidbody2D::Release(bool rebuildColliders) {
  if (_releasing) return;
  _releasing = true;
  if (_world && _body) {
    // The list is taken while the colliders are still attached and used again for the rebuild.
    // Fixtures go before their body, and _body is cleared before any collider looks for a new
    // home.
    std::vector<Collider2D*> colliders = AttachedColliders();
    for (Collider2D* collider : colliders) collider->DestroyFixtures();
    _world->DestroyBody(_body);
    _body = nullptr;
    // Colliders that stay fall back to an ancestor's body or a static one of their own.
    if (rebuildColliders)
      for (Collider2D* collider : colliders)
        if (!collider->IsDestroyed() && !collider->gameObject().IsDestroyed()) collider->CreateFixtures();
  }
  // Needed even without a body, since EnsureBody joins the world before it asks for one.
  if (_world) _world->RemoveRigidbody(*this);
  _world = nullptr;
  _body = nullptr;
}

// Only forgets the pointers, as the world owns the body. A later Release then has nothing to
// destroy, and setters go on recording.
void Rigidbody2D::WorldGone() {
  _world = nullptr;
  _body = nullptr;
}

std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
  return _world ? _world->CollidersOn(*this) : std::vector<Collider2D*>{};
}

// Compares with the live state first, so repeated calls cost nothing. If a body is disabled and
// enabled again within one step, the second call finds no difference, and the postponed one reads
// the latest wish and also changes nothing.
void Rigidbody2D::ApplyEnabled() {
  if (!_body) return;
  bool enabled = _enabledWanted && _simulated;
  if (enabled == _body->body->IsEnabled()) return;
  if (_world->stepping()) {
    PhysicsWorld::ReportInsideStep("Rigidbody2D", gameObject(),
                                   enabled ? "a body cannot be switched on" : "a body cannot be switched off");
    _world->AfterStep(*this, [this] { ApplyEnabled(); });
    return;
  }
  // A body coming back starts where its object is now, not swept there.
  if (enabled) _world->ResetPose(*_body);
  _body->body->SetEnabled(enabled);
}

// Works out mass, centre and inertia from the shapes, then lays the configured mass and the
// overrides on top. Other body types are skipped; SetBodyType calls again when the body turns
// dynamic.
void Rigidbody2D::ApplyMass() {
  if (!_body || _body->body->GetType() != b2_dynamicBody) return;
  if (_world->stepping()) {
    // Box2D takes no change inside its step; the mass follows right after it.
    _world->AfterStep(*this, [this] { ApplyMass(); });
    return;
  }
  b2Body* b = _body->body;
  // Starts from the shapes' own values each time; without this a second call would scale figures
  // that were already scaled.
  b->ResetMassData();
  b2MassData data;
  b->GetMassData(&data);
  b2Vec2 center = data.center;
  // Box2D gives inertia about the body's origin, so the part due to the centre's offset is taken
  // off. With mass 2, centre (3, 0) and I = 20, this leaves 20 - 2 * 9 = 2.
  float inertia = data.I - data.mass * b2Dot(center, center);
  float mass = data.mass;
  // Inertia grows in step with mass: going from 2 to 6 turns 2 into 6. A shape mass of zero is
  // left alone, as it cannot be divided by.
  if (!_useAutoMass && _mass > 0 && data.mass > 0) {
    inertia *= _mass / data.mass;
    mass = _mass;
  }
  if (_centerOverride) center = ToB2(*_centerOverride);
  if (_inertiaOverride) inertia = *_inertiaOverride;
  // The offset part returns with the final mass and centre, here 6 + 6 * 9 = 60, so both must be
  // settled before.
  data.mass = mass;
  data.center = center;
  data.I = inertia + mass * b2Dot(center, center);
  b->SetMassData(&data);
}

// Box2D recomputes the mass from the shapes on a type change, so ApplyMass has to follow SetType.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  _bodyType = type;
  if (!_body) return;
  _body->body->SetType(static_cast<b2BodyType>(ToBox2D(type)));
  _world->BodiesChanged();
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  _simulated = simulated;
  ApplyEnabled();
}

Vec2 Rigidbody2D::velocity() const { return _body ? FromB2(_body->body->GetLinearVelocity()) : _velocity; }

// The field is written even with a body, but velocity() then reads the body, which contacts and
// forces keep changing.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
  _velocity = velocity;
  if (_body) _body->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return _body ? _body->body->GetAngularVelocity() * kRadToDeg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  _angularVelocity = degreesPerSecond;
  if (_body) _body->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Box2D reports zero mass for static and kinematic bodies, so these return the configured value.
float Rigidbody2D::mass() const {
  if (_body && _body->body->GetType() == b2_dynamicBody) return _body->body->GetMass();
  return _mass;
}

// While useAutoMass is on, the value is kept but the body goes on following its shapes.
void Rigidbody2D::SetMass(float mass) {
  // A body without mass would fly off at the first touch; keep a tiny one.
  _mass = std::max(mass, 0.0001f);
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
  _useAutoMass = useAutoMass;
  ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
  _drag = drag;
  if (_body) _body->body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float angularDrag) {
  _angularDrag = angularDrag;
  if (_body) _body->body->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) {
    _body->body->SetGravityScale(scale);
    // A sleeping body is not integrated, so it would not react to the new gravity until something
    // else woke it.
    _body->body->SetAwake(true);
  }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (!_body) return;
  _body->body->SetFixedRotation(freeze);  // resets the mass data
  // Without this the configured mass and the overrides would be lost to the shapes' values.
  ApplyMass();
}

// Same shift from origin to centre as in ApplyMass: 60 - 6 * 9 gives back 6.
float Rigidbody2D::inertia() const {
  if (!_body) return _inertiaOverride.value_or(0.0f);
  const b2Body* b = _body->body;
  b2Vec2 c = b->GetLocalCenter();
  return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetInertia(float inertia) {
  _inertiaOverride = std::max(inertia, 0.0f);
  ApplyMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
  return _body ? FromB2(_body->body->GetLocalCenter()) : _centerOverride.value_or(Vec2{});
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  _centerOverride = local;
  ApplyMass();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return _body ? FromB2(_body->body->GetWorldCenter()) : position();
}

// Without a body the push is dropped, not stored as a velocity would be. The true argument wakes a
// sleeping body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse) _body->body->ApplyLinearImpulseToCenter(ToB2(force), true);
  else _body->body->ApplyForceToCenter(ToB2(force), true);
}

// A point off the centre of mass also turns the body: (0, 10) applied 2 units to its right gives a
// torque of 20, counter-clockwise.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse) _body->body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  else _body->body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse) _body->body->ApplyAngularImpulse(torque, true);
  else _body->body->ApplyTorque(torque, true);
}

// Only notes the target and marks the body for the world; a second call before it is used replaces
// the first. Position and rotation have their own flags, so either can be asked for alone.
void Rigidbody2D::MovePosition(Vec2 worldPosition) {
  if (!_body) return;
  _body->hasMovePosition = true;
  _body->movePosition = worldPosition;
  _world->MarkPending(*_body);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!_body) return;
  _body->hasMoveRotation = true;
  _body->moveRotation = degrees;
  _world->MarkPending(*_body);
}

Vec2 Rigidbody2D::position() const {
  return _body ? FromB2(_body->body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
  return _body ? _body->body->GetAngle() * kRadToDeg : transform().rotationZ();
}

// Box2D lists a contact as soon as the bounding boxes overlap, so IsTouching filters out near
// misses. The other collider may be on either side of the contact, so both are compared.
bool Rigidbody2D::IsTouching(const Collider2D& other) const {
  if (!_body) return false;
  for (b2ContactEdge* edge = _body->body->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (!contact->IsTouching()) continue;
    if (ColliderOf(contact->GetFixtureA()) == &other || ColliderOf(contact->GetFixtureB()) == &other) return true;
  }
  return false;
}

bool Rigidbody2D::IsAwake() const { return _body && _body->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (_body) _body->body->SetAwake(true);
}

// Box2D also zeroes the velocities of a body put to sleep, so velocity() reads zero afterwards.
void Rigidbody2D::Sleep() {
  if (_body) _body->body->SetAwake(false);
}

}  // namespace rb
