/*
 * Runs a Box2D world in step with the scene's transforms. A step pushes moved transforms into
 * Box2D, simulates, carries out removals that were asked for meanwhile, writes the new poses back
 * and only then dispatches contacts. Box2D is locked while it simulates, so body and fixture
 * removals in that time are queued. Moves are found through transform counters and pending lists,
 * which spares a step from checking every object. Records and colliders are kept by creation id,
 * so walks over them follow a repeatable order.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/base/programming_error.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/transform_moves.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace rb {

// Layers: Box2D's filter bits are 16 wide, the game has 32 layers, so the
// matrix is checked here and changes reach Box2D through Refilter.
class ContactFilter : public b2ContactFilter {
 public:
  explicit ContactFilter(const PhysicsWorld& world) : _world(world) {}
  // Replaces Box2D's own category and mask test. A fixture with no collider behind it collides
  // with everything. The answer uses the layer the collider was built with, the same one
  // SetLayerCollision looks at to decide whom to refilter.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return _world.LayersCollide(ca->builtLayer(), cb->builtLayer());
  }

 private:
  const PhysicsWorld& _world;
};

namespace {

// Hands Box2D's contact callbacks to the tracker. They can arrive in the middle of a step, when
// the world is locked; Step calls the tracker's Dispatch once that is over.
class ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(ContactTracker& tracker) : _tracker(tracker) {}
  void BeginContact(b2Contact* contact) override { _tracker.Begin(contact); }
  void EndContact(b2Contact* contact) override { _tracker.End(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override { _tracker.PreSolve(contact); }

 private:
  ContactTracker& _tracker;
};

}  // namespace

// Box2D destroys a body's joints with it; the joint component hears of it here.
class JointDestructionListener : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override {
    // A joint without an owning component is simply let go.
    if (Joint2D* owner = JointOf(joint)) owner->NativeDestroyed();
  }
  void SayGoodbye(b2Fixture*) override {}
};

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner, Vec2 gravity)
      : world(ToB2(gravity)), filter(owner), listener(contacts) {
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
    world.SetDestructionListener(&destruction);
    std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayers);
    // Room for what a busy level moves in one step, so steps in play take no heap.
    for (auto* list : {&pendingBodies, &bodySnapshot}) list->reserve(kStepRoom);
    for (auto* list : {&pendingColliders, &colliderSnapshot}) list->reserve(kStepRoom);
    freeBodyNodes.reserve(kStepRoom);
    freeColliderNodes.reserve(kStepRoom);
  }
  // Starting capacity, not a limit: the lists still grow when more than 256 entries are needed.
  static constexpr std::size_t kStepRoom = 256;

  b2World world;
  ContactTracker contacts;
  ContactFilter filter;
  ContactListener listener;
  JointDestructionListener destruction;
  // Bit b of row a tells whether layers a and b collide. SetLayerCollision writes both directions,
  // so the table stays symmetric.
  std::uint32_t layerMasks[kLayerCount];
  std::map<std::uint64_t, std::unique_ptr<PhysicsBody>> bodies;  // by creation id
  std::map<std::uint64_t, Collider2D*> colliders;                 // by creation id
  // Emptied nodes of the two maps, taken again by what is made in play.
  std::vector<decltype(bodies)::node_type> freeBodyNodes;
  // An extracted map node keeps its allocation, so a later insert can reuse it with a new key and
  // value.
  std::vector<decltype(colliders)::node_type> freeColliderNodes;
  // The same in creation order.
  std::vector<PhysicsBody*> bodyList;
  std::set<Rigidbody2D*> rigidbodies;
  std::vector<Joint2D*> joints;
  // What a step looks at: only what moved or changed, not every body and collider.
  TransformMoves moves;
  std::vector<PhysicsBody*> pendingBodies;
  std::vector<Collider2D*> pendingColliders;
  // Snapshots, kept between steps so a step allocates nothing.
  std::vector<PhysicsBody*> bodySnapshot;
  std::vector<Collider2D*> colliderSnapshot;
  std::vector<Joint2D*> jointSnapshot;
  // Per step, kept for its room: the boxes of static shapes moved.
  std::vector<b2AABB> movedStaticBoxes;
  // Every record whose body was not static when last looked (types are checked on use).
  std::vector<PhysicsBody*> movableRecords;
  // True at first, so the first call to MovableBodies builds the list.
  bool movableStale = true;
  // Changes asked for inside the step, done by FinishDeferred right after it.
  std::vector<b2Fixture*> dyingFixtures;
  // These records stay alive because the Box2D bodies still point to them through their user data
  // until FinishDeferred.
  std::vector<std::unique_ptr<PhysicsBody>> dyingBodies;
  struct Retry {
    // A handle rather than a pointer, so an action whose component has died in the meantime can be
    // skipped.
    Handle<Component> who;
    std::function<void()> action;
  };
  std::vector<Retry> afterStep;
  std::uint64_t nextBodyId = 1;
  std::uint64_t nextColliderId = 1;
  b2Body* ground = nullptr;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : _impl(std::make_unique<Impl>(*this, gravity)) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world forget it; Box2D frees the bodies itself.
  _impl->world.SetContactListener(nullptr);
  // The listeners are detached first, so that nothing is reported to components or the tracker
  // during teardown.
  _impl->world.SetDestructionListener(nullptr);
  _impl->contacts.Clear();
  // This loop and the two after it walk copies, so a component that takes itself off the list
  // while being told cannot upset the iteration.
  for (Joint2D* joint : std::vector<Joint2D*>(_impl->joints)) joint->WorldGone();
  for (auto& [id, collider] : std::map<std::uint64_t, Collider2D*>(_impl->colliders)) collider->WorldGone();
  for (Rigidbody2D* body : std::set<Rigidbody2D*>(_impl->rigidbodies)) body->WorldGone();
}

b2World& PhysicsWorld::native() { return _impl->world; }
b2ContactListener& PhysicsWorld::contactListener() { return _impl->listener; }

// Made on first use. A default body definition gives a static body at the origin, so its local
// coordinates equal world coordinates, as joints to the world need. It has no record, so it is not
// in bodyCount and takes no part in pushing or syncing.
b2Body* PhysicsWorld::groundBody() {
  if (!_impl->ground) {
    b2BodyDef def;
    _impl->ground = _impl->world.CreateBody(&def);
  }
  return _impl->ground;
}

Vec2 PhysicsWorld::gravity() const { return FromB2(_impl->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { _impl->world.SetGravity(ToB2(gravity)); }

// Swaps in a new, empty world if nothing is registered any more, and returns false without changes
// otherwise. Gravity and the layer table carry over, and ids start from 1 again. References taken
// earlier from native() or contactListener() end with the old world.
bool PhysicsWorld::Renew() {
  if (stepping() || !_impl->bodies.empty() || !_impl->colliders.empty() || !_impl->joints.empty() ||
      !_impl->rigidbodies.empty() || !_impl->dyingBodies.empty())
    return false;
  // Box2D's proxy ids, free lists and contact order remember what came before.
  auto fresh = std::make_unique<Impl>(*this, gravity());
  std::copy(std::begin(_impl->layerMasks), std::end(_impl->layerMasks), std::begin(fresh->layerMasks));
  _impl = std::move(fresh);
  return true;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(_impl->bodies.size()); }
int PhysicsWorld::touchingPairCount() const { return _impl->contacts.touchingPairCount(); }

// Box2D is locked only while it works inside its step, so this is already false when
// FinishDeferred and the contact dispatch run.
bool PhysicsWorld::stepping() const { return _impl->world.IsLocked(); }

// Queues the action for the next FinishDeferred. When called outside a step, it waits until the
// end of the following one.
void PhysicsWorld::AfterStep(Component& who, std::function<void()> action) {
  _impl->afterStep.push_back({HandleTo(&who), std::move(action)});
}

void PhysicsWorld::ReportInsideStep(std::string_view type, const GameObject& object, std::string_view what) {
  ReportProgrammingError(std::string(type) + " on \"" + object.name + "\": " + std::string(what) +
                         " inside the physics step; change physics objects from FixedUpdate, Update or a "
                         "collision callback instead (it is done right after the step)");
}

// Returns null inside a step, so callers must be ready for that. The body starts at the
// transform's pose but disabled, and takes no part in the simulation until it is enabled.
PhysicsBody* PhysicsWorld::CreateBody(Transform& transform, Rigidbody2D* owner, int box2dType) {
  if (stepping()) {
    // Box2D would hand back no body for the caller to set up.
    ReportInsideStep(owner ? "Rigidbody2D" : "Collider2D", transform.gameObject(), "a body cannot be made");
    return nullptr;
  }
  auto record = std::make_unique<PhysicsBody>();
  PhysicsBody* body = record.get();
  body->id = _impl->nextBodyId++;
  body->transform = &transform;
  body->rigidbody = owner;
  // Pose and move counter are noted together, so the first push does not mistake the starting pose
  // for a move.
  body->syncedPosition = transform.position().xy();
  body->syncedRotation = transform.rotationZ();
  body->syncedMoves = transform.moveCount();
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(box2dType);
  def.position = ToB2(body->syncedPosition);
  def.angle = body->syncedRotation * kDegToRad;
  def.enabled = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(body);
  body->body = _impl->world.CreateBody(&def);
  // Read back from Box2D because SyncTransforms compares poses for exact equality.
  body->bodyPosition = FromB2(body->body->GetPosition());
  body->bodyAngle = body->body->GetAngle();
  if (_impl->freeBodyNodes.empty()) {
    _impl->bodies.emplace(body->id, std::move(record));
  } else {
    // Reuses a map node left by a destroyed body. The id is still new and larger than those before
    // it, so map order remains creation order.
    auto node = std::move(_impl->freeBodyNodes.back());
    _impl->freeBodyNodes.pop_back();
    node.key() = body->id;
    node.mapped() = std::move(record);
    _impl->bodies.insert(std::move(node));
  }
  _impl->bodyList.push_back(body);
  _impl->moves.Watch(transform, *body);
  BodiesChanged();
  return body;
}

// Takes the record off the watch and pending lists first, so no later push can reach it. Inside a
// step the record moves to dyingBodies and the Box2D body lives on until the step is over. Null is
// ignored.
void PhysicsWorld::DestroyBody(PhysicsBody* body) {
  if (!body) return;
  if (body->transform) _impl->moves.Unwatch(*body->transform, *body);
  if (body->pending) std::erase(_impl->pendingBodies, body);
  body->pending = false;
  if (stepping()) {
    // Box2D would keep the body, and its contacts would reach a freed record.
    ReportInsideStep(body->rigidbody ? "Rigidbody2D" : "Collider2D", body->transform->gameObject(),
                     "a body cannot be destroyed");
    auto it = _impl->bodies.find(body->id);
    if (it == _impl->bodies.end()) return;
    body->rigidbody = nullptr;  // its owner is going away; contacts see a lone body until then
    body->transform = nullptr;
    _impl->dyingBodies.push_back(std::move(it->second));
    _impl->bodies.erase(it);
    std::erase(_impl->bodyList, body);
    BodiesChanged();
    return;
  }
  // Destroyed before the record is freed: Box2D ends the body's contacts and joints during this
  // call, and those callbacks may still read the record.
  _impl->world.DestroyBody(body->body);
  std::erase(_impl->bodyList, body);
  BodiesChanged();
  if (auto node = _impl->bodies.extract(body->id)) {
    node.mapped().reset();
    _impl->freeBodyNodes.push_back(std::move(node));
  }
}

// A fixture queued here must stay valid until FinishDeferred, which is why RemoveCollider clears
// its link to a collider that goes away first.
void PhysicsWorld::DestroyFixture(b2Fixture* fixture) {
  if (stepping()) {
    _impl->dyingFixtures.push_back(fixture);
    return;
  }
  fixture->GetBody()->DestroyFixture(fixture);
}

void PhysicsWorld::FinishDeferred() {
  // Fixtures go before bodies, because destroying a body frees its fixtures and would leave queued
  // pointers dangling. Exchanging each list for an empty one lets work queued meanwhile go into a
  // new list. The actions come last and find the removals done.
  for (b2Fixture* fixture : std::exchange(_impl->dyingFixtures, {})) fixture->GetBody()->DestroyFixture(fixture);
  for (auto& record : std::exchange(_impl->dyingBodies, {})) _impl->world.DestroyBody(record->body);
  for (auto& retry : std::exchange(_impl->afterStep, {}))
    if (retry.who) retry.action();
}

// Brings the body up to date outside the normal push, for code such as joint creation that needs
// the present pose. An unmoved transform costs nothing and keeps any requested move.
void PhysicsWorld::PushPose(PhysicsBody& body) {
  if (body.transform->position().xy() != body.syncedPosition || body.transform->rotationZ() != body.syncedRotation)
    ResetPose(body);
}

// Places the body at its transform at once and drops requested moves, which were meant for the old
// pose. Velocity is left as it was. Both snapshots are refreshed so that neither the next push nor
// the next sync sees a difference.
void PhysicsWorld::ResetPose(PhysicsBody& body) {
  body.syncedPosition = body.transform->position().xy();
  body.syncedRotation = body.transform->rotationZ();
  body.syncedMoves = body.transform->moveCount();
  body.body->SetTransform(ToB2(body.syncedPosition), body.syncedRotation * kDegToRad);
  body.bodyPosition = FromB2(body.body->GetPosition());
  body.bodyAngle = body.body->GetAngle();
  body.hasMovePosition = body.hasMoveRotation = false;
}

// Searches all colliders in the world, so the cost grows with the scene and not with the body. The
// result is in creation order.
std::vector<Collider2D*> PhysicsWorld::CollidersOn(const Rigidbody2D& rigidbody) const {
  std::vector<Collider2D*> out;
  for (auto& [id, collider] : _impl->colliders)
    if (collider->_attached == &rigidbody) out.push_back(collider);
  return out;
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rigidbody) { _impl->rigidbodies.insert(&rigidbody); }
void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rigidbody) { _impl->rigidbodies.erase(&rigidbody); }

// Ids count upwards and are not reused after a removal; sorting by them gives creation order.
std::uint64_t PhysicsWorld::AddCollider(Collider2D& collider) {
  std::uint64_t id = _impl->nextColliderId++;
  if (_impl->freeColliderNodes.empty()) {
    _impl->colliders.emplace(id, &collider);
  } else {
    auto node = std::move(_impl->freeColliderNodes.back());
    _impl->freeColliderNodes.pop_back();
    node.key() = id;
    node.mapped() = &collider;
    _impl->colliders.insert(std::move(node));
  }
  _impl->moves.Watch(collider.transform(), collider);
  return id;
}
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  // A second removal finds no entry, so the watch is taken off only once.
  if (auto node = _impl->colliders.extract(collider._id)) {
    _impl->freeColliderNodes.push_back(std::move(node));
    _impl->moves.Unwatch(collider.transform(), collider);
  }
  if (collider._checkPending) std::erase(_impl->pendingColliders, &collider);
  collider._checkPending = false;
  // Shapes queued inside the step outlive the collider until the step ends.
  for (b2Fixture* fixture : _impl->dyingFixtures)
    if (ColliderOf(fixture) == &collider) fixture->GetUserData().pointer = 0;
}

void PhysicsWorld::ReleaseContacts(Collider2D& dying) { _impl->contacts.ReleaseCollider(dying); }

void PhysicsWorld::AddJoint(Joint2D& joint) { _impl->joints.push_back(&joint); }
void PhysicsWorld::RemoveJoint(Joint2D& joint) { std::erase(_impl->joints, &joint); }

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  // Does no range check; both layers must be 0 to 31. Row value 0b101 shifted by 2 leaves bit 1,
  // so that pair collides.
  return (_impl->layerMasks[layerA] >> layerB) & 1u;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  assert(layerA >= 0 && layerA < kLayerCount && layerB >= 0 && layerB < kLayerCount && "layers are 0..31");
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
  // Runs for both directions: turning off layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
  // If only one were written, the answer would depend on the order of the fixtures.
  auto set = [&](int row, int bit) {
    if (collide) _impl->layerMasks[row] |= 1u << bit;
    else _impl->layerMasks[row] &= ~(1u << bit);
  };
  set(layerA, layerB);
  set(layerB, layerA);
  for (auto& [id, collider] : _impl->colliders)
    if (collider->builtLayer() == layerA || collider->builtLayer() == layerB) collider->Refilter();
}

// An unknown layer collides with nothing, so CollidingLayers gives an empty mask for it.
bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
  return LayersCollide(layerA, layerB);
}

// Needed after a change to the set of bodies and after a change of a body's type. Without it, a
// static body turned dynamic would be missing from MovableBodies and its transform would not
// follow it.
void PhysicsWorld::BodiesChanged() { _impl->movableStale = true; }

// Rebuilt only when marked stale, in creation order. The returned reference is to the cached list,
// so its contents change with the next rebuild. A body may have turned static since, which is why
// users check the type again.
const std::vector<PhysicsBody*>& PhysicsWorld::MovableBodies() const {
  if (_impl->movableStale) {
    _impl->movableRecords.clear();
    for (PhysicsBody* record : _impl->bodyList)
      if (record->body->GetType() != b2_staticBody) _impl->movableRecords.push_back(record);
    _impl->movableStale = false;
  }
  return _impl->movableRecords;
}

std::uint32_t PhysicsWorld::CollidingLayers(int layer) const {
  std::uint32_t mask = 0;
  for (int other = 0; other < kLayerCount; ++other)
    if (GetLayerCollision(layer, other)) mask |= 1u << other;
  return mask;
}

// The flag and the list entry belong together: the flag stops duplicates, and whoever takes a
// record off the list must clear it or the record can never be queued again.
void PhysicsWorld::MarkPending(PhysicsBody& body) {
  if (body.pending) return;
  body.pending = true;
  _impl->pendingBodies.push_back(&body);
}

void PhysicsWorld::MarkPending(Collider2D& collider) {
  if (collider._checkPending) return;
  collider._checkPending = true;
  _impl->pendingColliders.push_back(&collider);
}

void PhysicsWorld::TakeMoves() {
  _impl->moves.Take([this](PhysicsBody& body) { MarkPending(body); },
                    [this](Collider2D& collider) { MarkPending(collider); });
}

// Colliders are checked first, then joints retried, and the body list is taken last, so bodies
// marked by the earlier stages are still handled in this step.
void PhysicsWorld::PushTransforms(float dt) {
  TakeMoves();
  // In creation order, as a walk over all of them would meet them: a check may
  // rebuild shapes, and Box2D's order of proxies follows.
  auto& colliders = _impl->colliderSnapshot;
  // Swapping gives the walk a list that cannot grow under it. Whatever is marked during the checks
  // lands in the emptied pending list.
  colliders.swap(_impl->pendingColliders);
  _impl->pendingColliders.clear();
  std::sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) { return a->_id < b->_id; });
  // All flags are cleared before the first check, so a check can queue any collider again, even
  // one further on in this walk.
  for (Collider2D* collider : colliders) collider->_checkPending = false;
  for (Collider2D* collider : colliders) collider->CheckObjectChanges();
  auto& joints = _impl->jointSnapshot;
  // Walks a copy, as making a joint runs code that may change the registered list.
  joints.assign(_impl->joints.begin(), _impl->joints.end());
  for (Joint2D* joint : joints) joint->RetryPending();

  auto& bodies = _impl->bodySnapshot;
  bodies.swap(_impl->pendingBodies);
  _impl->pendingBodies.clear();
  std::sort(bodies.begin(), bodies.end(), [](const PhysicsBody* a, const PhysicsBody* b) { return a->id < b->id; });
  auto& movedBoxes = _impl->movedStaticBoxes;
  movedBoxes.clear();
  for (PhysicsBody* record : bodies) {
    PhysicsBody& body = *record;
    body.pending = false;
    b2Body* b = body.body;
    // Goes into the new pending list, not the one being walked, so it is looked at again next step
    // and the loop still ends.
    if (!b->IsEnabled()) {
      MarkPending(body);  // pushed once it is back
      continue;
    }
    // Nothing moved it since the last read: nothing to push.
    if (body.transform->moveCount() == body.syncedMoves && !body.hasMovePosition && !body.hasMoveRotation) continue;
    Vec2 position = body.transform->position().xy();
    float rotation = body.transform->rotationZ();
    bool movedPosition = position != body.syncedPosition;
    bool movedRotation = rotation != body.syncedRotation;
    bool moved = movedPosition || movedRotation;
    // The counter also rises when a transform is moved away and back; the pose is then unchanged
    // and there is nothing to push.
    if (!moved && !body.hasMovePosition && !body.hasMoveRotation) continue;
    // A requested move wins over a moved transform, and with neither the body keeps its value.
    // Position and rotation are decided separately: MovePosition on an object whose transform was
    // only turned takes its position from the request and its angle from the transform.
    Vec2 targetPosition = body.hasMovePosition ? body.movePosition
                          : movedPosition      ? position
                                               : FromB2(b->GetPosition());
    float targetAngle = body.hasMoveRotation ? body.moveRotation * kDegToRad
                        : movedRotation      ? rotation * kDegToRad
                                             : b->GetAngle();
    // Requests last for one step. The transform's present pose counts as seen from here on.
    body.hasMovePosition = body.hasMoveRotation = false;
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    body.syncedMoves = body.transform->moveCount();
    // Kinematic bodies are swept for either kind of move. Dynamic ones are swept only for a pure
    // MovePosition or MoveRotation; a changed transform teleports them. Static bodies have no
    // velocity to use, so they are placed directly.
    bool sweep = b->GetType() == b2_kinematicBody || (!moved && b->GetType() == b2_dynamicBody);
    if (sweep) {
      // Carried there by velocity, so what rests on it rides along.
      body.driven = true;
      body.drivenPosition = targetPosition;
      body.drivenAngle = targetAngle;
      // SyncTransforms puts these back after the step, so the sweep does not leave the body with
      // its carrying speed.
      body.savedVelocity = FromB2(b->GetLinearVelocity());
      body.savedAngularVelocity = b->GetAngularVelocity();
      // The speed that covers the distance in exactly one step: from x = 1 to 1.5 in 0.02 s is 25
      // units per second. Step has already refused a zero dt.
      b->SetLinearVelocity(ToB2((targetPosition - FromB2(b->GetPosition())) / dt));
      b->SetAngularVelocity((targetAngle - b->GetAngle()) / dt);
      b->SetAwake(true);
    } else {
      b->SetTransform(ToB2(targetPosition), targetAngle);
      if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
      // A static shape carried by its transform (a bullet, a moved trigger) takes part
      // in no contact update of its own: what it now overlaps must wake to notice it.
      // Woken after the walk: every body whose box the walk changes is woken anyway.
      if (b->GetType() == b2_staticBody)
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
          for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) movedBoxes.push_back(f->GetAABB(child));
      // Recorded so that SyncTransforms does not take the teleport for simulated motion. The sweep
      // branch leaves the old pose in place, which makes the sync write the result to the
      // transform.
      body.bodyPosition = FromB2(b->GetPosition());
      body.bodyAngle = b->GetAngle();
    }
  }
  if (!movedBoxes.empty()) WakeBodiesOverlapping(_impl->world, movedBoxes, MovableBodies());
}

// Copies simulated poses to the transforms and then marks those writes as known, so the next push
// does not send them back to Box2D.
void PhysicsWorld::SyncTransforms() {
  bool written = false;
  // Static bodies are never driven and never read back.
  for (PhysicsBody* record : MovableBodies()) {
    PhysicsBody& body = *record;
    b2Body* b = body.body;
    // Handled before the enabled check below, so a body disabled during the step still gets its
    // own velocity back.
    if (body.driven) {
      body.driven = false;
      b->SetLinearVelocity(ToB2(body.savedVelocity));
      b->SetAngularVelocity(body.savedAngularVelocity);
      // Lands exactly where it was sent, without float drift from the sweep.
      if (b->GetType() == b2_kinematicBody) b->SetTransform(ToB2(body.drivenPosition), body.drivenAngle);
    }
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    Vec2 position = FromB2(b->GetPosition());
    float angle = b->GetAngle();
    // Exact comparison is intended: a resting or sleeping body keeps identical values and its
    // transform is not touched.
    if (position == body.bodyPosition && angle == body.bodyAngle) continue;
    body.bodyPosition = position;
    body.bodyAngle = angle;
    Transform& t = *body.transform;
    // Physics owns only x, y and the turn about z; depth and the other two angles stay as the
    // scene set them.
    t.SetPosition(Vec3(position, t.position().z));
    Vec3 euler = t.eulerAngles();
    t.SetEulerAngles({euler.x, euler.y, angle * kRadToDeg});
    written = true;
  }
  // Read back after every write: a parent body moves its children's transforms.
  if (!written) return;
  // Every body whose transform moved since its last read is pending now.
  TakeMoves();
  // The writes above queued these bodies as if code had moved them. Their poses are noted as seen
  // and they leave the list, except those with a requested move, which the next push must still
  // find.
  std::erase_if(_impl->pendingBodies, [](PhysicsBody* record) {
    if (record->transform->moveCount() != record->syncedMoves) {
      record->syncedPosition = record->transform->position().xy();
      record->syncedRotation = record->transform->rotationZ();
      record->syncedMoves = record->transform->moveCount();
    }
    if (record->hasMovePosition || record->hasMoveRotation) return false;
    record->pending = false;
    return true;
  });
}

// The order matters: deferred removals come before the sync so that dead bodies write no
// transforms, and contacts go out last, when transforms are current and the world is unlocked.
// Zero, negative and NaN times do nothing.
void PhysicsWorld::Step(double dt) {
  if (!(dt > 0)) return;
  float step = static_cast<float>(dt);
  PushTransforms(step);
  // Eight velocity and three position iterations per step; more would be stiffer but slower.
  _impl->world.Step(step, 8, 3);
  FinishDeferred();
  SyncTransforms();
  _impl->contacts.Dispatch();
}

// Advances Box2D alone. No transforms are pushed or read and no contacts are dispatched, and
// removals queued meanwhile wait for the next full Step.
void PhysicsWorld::StepSimulationOnly(double dt) {
  if (dt > 0) _impl->world.Step(static_cast<float>(dt), 8, 3);
}

namespace {

class NearestRay : public b2RayCastCallback {
 public:
  NearestRay(std::uint32_t mask, bool triggers) : _mask(mask), _triggers(triggers) {}
  // Box2D reports fixtures in no useful order. Returning -1 ignores one, while returning the
  // fraction shortens the ray, so later reports can only be nearer and the last one kept is the
  // nearest.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider || (fixture->IsSensor() && !_triggers)) return -1;
    if (!((_mask >> collider->builtLayer()) & 1u)) return -1;
    // The distance is 0 for now; Raycast fills it in, as the ray's length is not known here.
    hit = RaycastHit2D{FromB2(point), FromB2(normal), 0, fraction, collider, collider->attachedRigidbody()};
    return fraction;
  }
  std::optional<RaycastHit2D> hit;

 private:
  std::uint32_t _mask;
  bool _triggers;
};

// Keeps references to the caller's two functions, so it must not outlive the call that made it.
class CircleQuery : public b2QueryCallback {
 public:
  CircleQuery(Vec2 center, float radius, std::uint32_t mask, bool triggers,
              const std::function<bool(const Collider2D&)>& wanted, const std::function<bool(Collider2D&)>& visit)
      : _wanted(wanted), _visit(visit), _mask(mask), _triggers(triggers) {
    // The centre is already in world space, which is why the circle is paired with an identity
    // transform.
    _circle.m_p = ToB2(center);
    _circle.m_radius = radius;
    _xf.SetIdentity();
  }
  // Returning true continues the search, and false ends it. Layer, trigger and caller filters run
  // before the exact shape test, which costs more. A fixture is visited at most once, but a
  // collider with several fixtures can be visited several times.
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider || (fixture->IsSensor() && !_triggers)) return true;
    if (!((_mask >> collider->builtLayer()) & 1u)) return true;
    if (!_wanted(*collider)) return true;
    const b2Shape* shape = fixture->GetShape();
    const int children = shape->GetChildCount();
    for (int child = 0; child < children; ++child) {
      if (b2TestOverlap(&_circle, 0, shape, child, _xf, fixture->GetBody()->GetTransform()))
        return _visit(*collider);
    }
    return true;
  }

 private:
  const std::function<bool(const Collider2D&)>& _wanted;
  const std::function<bool(Collider2D&)>& _visit;
  b2CircleShape _circle;
  b2Transform _xf;
  std::uint32_t _mask;
  bool _triggers;
};

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  std::uint32_t layerMask, bool hitTriggers) const {
  Vec2 dir = direction.Normalized();
  // Also refuses a NaN distance. An infinite one passes and is cut to a million units below.
  if (dir == Vec2{} || !(distance > 0)) return std::nullopt;
  // Box2D needs a finite segment; a million units is beyond any level.
  float length = std::min(distance, 1e6f);
  NearestRay callback(layerMask, hitTriggers);
  _impl->world.RayCast(&callback, ToB2(origin), ToB2(origin + dir * length));
  // Box2D gives the hit as a share of the segment: 0.25 of a 20 unit ray is a distance of 5.
  if (callback.hit) callback.hit->distance = callback.hit->fraction * length;
  return callback.hit;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 point, float radius, std::uint32_t layerMask,
                                                     bool hitTriggers) const {
  // The set removes repeats of colliders with several fixtures. Its pointer order can differ
  // between runs, so the result is sorted by creation id afterwards.
  std::set<Collider2D*> found;
  VisitOverlapCircle(point, radius, layerMask, hitTriggers, false, [](const Collider2D&) { return true; }, [&found](Collider2D& c) {
    found.insert(&c);
    return true;
  });
  std::vector<Collider2D*> out(found.begin(), found.end());
  std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->_id < b->_id; });
  return out;
}

void PhysicsWorld::VisitOverlapCircle(Vec2 point, float radius, std::uint32_t layerMask, bool hitTriggers,
                                      bool movingOnly, const std::function<bool(const Collider2D&)>& wanted,
                                      const std::function<bool(Collider2D&)>& visit) const {
  // A radius of zero is allowed and tests a single point; negative and NaN radii find nothing.
  if (!(radius >= 0)) return;
  CircleQuery query(point, radius, layerMask, hitTriggers, wanted, visit);
  b2AABB box;
  box.lowerBound = ToB2(point - Vec2{radius, radius});
  box.upperBound = ToB2(point + Vec2{radius, radius});
  // The tree search covers all bodies. With movingOnly the walk goes over the movable ones
  // directly, which avoids visiting a large static level.
  if (!movingOnly) {
    _impl->world.QueryAABB(&query, box);
    return;
  }
  // What the tree query would report of these bodies: fixtures whose box meets ours.
  for (PhysicsBody* record : MovableBodies()) {
    b2Body* body = record->body;
    // A disabled body has no boxes in Box2D's tree, so GetAABB must not be asked for them.
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      bool near = false;
      const int children = f->GetShape()->GetChildCount();
      // One child box that meets ours is enough; ReportFixture then tests the exact shapes and
      // passes on the visitor's wish to stop.
      for (int child = 0; child < children && !near; ++child) near = b2TestOverlap(f->GetAABB(child), box);
      if (near && !query.ReportFixture(f)) return;
    }
  }
}

}  // namespace rb
