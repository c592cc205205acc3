/*
 * Turns Box2D contact callbacks into enter, stay and exit events per pair of colliders. Begin and
 * End gather contacts in _pairs under a key that ignores fixture order, and PreSolve adds the
 * velocity from before the solver. Dispatch copies the resulting events into slots and then emits
 * them phase by phase, while ReleaseCollider emits the exits for a dying collider at once.
 * _byContact points into the nodes of _pairs, so a pair's contacts must be unmapped before its
 * node is recycled through the free lists.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {
namespace {

// The values index the event slots and the signal arrays in Deliver, so they must stay 0, 1 and 2.
enum Phase { kEnter = 0, kStay = 1, kExit = 2 };

// Pairs touching at once in a busy level, with room to spare; more still work, they allocate.
constexpr std::size_t kPairsAhead = 256;
// Events of one kind in one step, and the contact points of one event.
constexpr std::size_t kEventsAhead = 64;
constexpr std::size_t kEventPointsAhead = 8;
// Contacts of one pair: a collider split into many convex pieces (a big polygon) touches
// with several at once. Each contact has at most two points.
constexpr std::size_t kContactsAhead = 16;

// A side without a rigidbody counts as standing still.
Vec2 VelocityOf(const Handle<Rigidbody2D>& body) {
  Rigidbody2D* rigidbody = body.Get();
  return rigidbody ? rigidbody->velocity() : Vec2{};
}

// Contact points with normals pointing from a towards b, computed once per pair.
void PointsOf(const std::vector<b2Contact*>& contacts, const Collider2D* a, std::vector<ContactPoint2D>& points) {
  points.clear();
  for (b2Contact* contact : contacts) {
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Manifold* manifold = contact->GetManifold();
    Vec2 normal = FromB2(world.normal);  // Box2D: from fixture A to fixture B
    if (ColliderOf(contact->GetFixtureA()) != a) normal = -normal;
    for (int i = 0; i < manifold->pointCount; ++i)
      points.push_back({FromB2(world.points[i]), normal, manifold->points[i].normalImpulse,
                        manifold->points[i].tangentImpulse});
  }
}

// The collision as the receiver sees it: normals point from the other collider towards it.
// Written into a reused slot: its contact buffer keeps its room.
void CollisionFor(Collision2D& c, Collider2D* self, Collider2D* other, const Handle<Rigidbody2D>& selfBody,
                  const Handle<Rigidbody2D>& otherBody, const std::vector<ContactPoint2D>& points, bool flipNormals,
                  const Vec2* approach = nullptr) {
  // The buffer is taken out before the reset, which would otherwise throw its capacity away.
  auto contacts = std::move(c.contacts);
  c = Collision2D{};
  c.collider = other;
  c.rigidbody = otherBody.Get();
  c.otherCollider = self;
  c.relativeVelocity = approach ? *approach : VelocityOf(otherBody) - VelocityOf(selfBody);
  contacts.assign(points.begin(), points.end());
  if (flipNormals)
    for (auto& p : contacts) p.normal = -p.normal;
  c.contacts = std::move(contacts);
}

// An exit, without contact points.
Collision2D ExitFor(Collider2D* self, Collider2D* other, const Handle<Rigidbody2D>& selfBody,
                    const Handle<Rigidbody2D>& otherBody) {
  Collision2D c;
  CollisionFor(c, self, other, selfBody, otherBody, {}, false);
  return c;
}

// Counts subscribers on the collider and on its body for this phase, as Deliver emits to both.
bool Listens(Collider2D* collider, Rigidbody2D* body, int phase, bool trigger) {
  auto count = [&](auto& enter, auto& stay, auto& exit) {
    return (phase == kEnter ? enter : phase == kStay ? stay : exit).Count();
  };
  std::size_t n = trigger ? count(collider->onTriggerEnter(), collider->onTriggerStay(), collider->onTriggerExit())
                          : count(collider->onCollisionEnter(), collider->onCollisionStay(),
                                  collider->onCollisionExit());
  if (body)
    n += trigger ? count(body->onTriggerEnter(), body->onTriggerStay(), body->onTriggerExit())
                 : count(body->onCollisionEnter(), body->onCollisionStay(), body->onCollisionExit());
  return n > 0;
}

// The collider's listeners run before the body's. The body is tested after that first emit because
// a listener may have destroyed it.
void Deliver(int phase, bool trigger, Collider2D* self, Collider2D* other, Rigidbody2D* body,
             const Collision2D& collision) {
  if (self->IsDestroyed()) return;
  if (trigger) {
    Signal<Collider2D&>* s[3] = {&self->onTriggerEnter(), &self->onTriggerStay(), &self->onTriggerExit()};
    s[phase]->Emit(*other);
    if (body && !body->IsDestroyed()) {
      Signal<Collider2D&>* r[3] = {&body->onTriggerEnter(), &body->onTriggerStay(), &body->onTriggerExit()};
      r[phase]->Emit(*other);
    }
    return;
  }
  Signal<const Collision2D&>* s[3] = {&self->onCollisionEnter(), &self->onCollisionStay(),
                                      &self->onCollisionExit()};
  s[phase]->Emit(collision);
  if (body && !body->IsDestroyed()) {
    Signal<const Collision2D&>* r[3] = {&body->onCollisionEnter(), &body->onCollisionStay(),
                                        &body->onCollisionExit()};
    r[phase]->Emit(collision);
  }
}

}  // namespace

bool ContactTracker::MakeKey(b2Contact* contact, Key& key, Side& a, Side& b) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  PhysicsBody* ba = BodyOf(fa->GetBody());
  PhysicsBody* bb = BodyOf(fb->GetBody());
  // A contact lacking a collider or a body record on either side is not tracked.
  if (!ca || !cb || !ba || !bb) return false;
  a = {HandleTo(ca), HandleTo(ba->rigidbody), ba->id, ca->_id};
  b = {HandleTo(cb), HandleTo(bb->rigidbody), bb->id, cb->_id};
  // Sorting the sides gives one key per pair in either fixture order. With fixture A on body 7,
  // collider 3 and fixture B on body 2, collider 9, the sides swap and the key is {2, 9, 7, 3}.
  if (std::pair(b.bodyId, b.colliderId) < std::pair(a.bodyId, a.colliderId)) std::swap(a, b);
  key = {a.bodyId, a.colliderId, b.bodyId, b.colliderId};
  return true;
}

ContactTracker::ContactTracker() { Reserve(kPairsAhead); }

// Nodes are made by inserting into the maps and extracting again, which keeps the allocation but
// leaves the maps empty. For 256 pairs this gives 256 pair nodes and 512 contact nodes. The
// placeholder keys could clash with real ones, hence the need for an empty tracker.
void ContactTracker::Reserve(std::size_t pairs) {
  _byContact.reserve(pairs * 2);
  _freePairs.reserve(pairs);
  _freeContacts.reserve(pairs * 2);
  while (_freePairs.size() < pairs) {
    // Made in the still empty map, then taken out: only the node is wanted.
    Key key{_freePairs.size(), 0, 0, 0};
    auto it = _pairs.try_emplace(key).first;
    it->second.contacts.reserve(kContactsAhead);
    _freePairs.push_back(_pairs.extract(it));
  }
  while (_freeContacts.size() < pairs * 2) {
    // A placeholder key, never followed; Begin sets the real one.
    auto* contact = reinterpret_cast<b2Contact*>(_freeContacts.size() + 1);
    _byContact.emplace(contact, nullptr);
    _freeContacts.push_back(_byContact.extract(contact));
  }
  for (auto& slots : _events.slots) {
    slots.resize(std::max(slots.size(), kEventsAhead));
    for (Event& e : slots) {
      e.forA.contacts.reserve(kEventPointsAhead);
      e.forB.contacts.reserve(kEventPointsAhead);
    }
  }
  _events.points.reserve(2 * kContactsAhead);
}

void ContactTracker::Begin(b2Contact* contact) {
  Key key;
  Side a, b;
  if (!MakeKey(contact, key, a, b)) return;
  auto it = _pairs.find(key);
  if (it == _pairs.end()) {
    // With the free list used up, the map allocates a node, which ReleasePair later adds to the
    // list.
    if (_freePairs.empty()) {
      it = _pairs.try_emplace(key).first;
    } else {
      auto node = std::move(_freePairs.back());
      _freePairs.pop_back();
      // A key can be changed only while its node is outside the map. The lookup above found no
      // such key, so the insert succeeds.
      node.key() = key;
      it = _pairs.insert(std::move(node)).position;
    }
    it->second.a = std::move(a);
    it->second.b = std::move(b);
  }
  Pair& pair = it->second;
  // Only the first contact of a pair changes the flags; further ones just join the list. An End
  // followed by a Begin before the next Dispatch therefore gives a stay, not an exit and a new
  // enter.
  if (pair.contacts.empty()) {
    // Touching again before the exit went out: the pair never really separated.
    if (pair.exited) pair.exited = false;
    else pair.entered = true;
  }
  pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  pair.contacts.push_back(contact);
  // Box2D can reuse a contact's address, so an entry still present is pointed at this pair instead
  // of being added again.
  if (auto found = _byContact.find(contact); found != _byContact.end()) {
    found->second = &pair;
  } else if (_freeContacts.empty()) {
    _byContact.emplace(contact, &pair);
  } else {
    auto node = std::move(_freeContacts.back());
    _freeContacts.pop_back();
    node.key() = contact;
    node.mapped() = &pair;
    _byContact.insert(std::move(node));
  }
}

std::map<ContactTracker::Key, ContactTracker::Pair>::iterator ContactTracker::ReleasePair(
    std::map<Key, Pair>::iterator it) {
  // The successor is taken first because extracting the node invalidates the iterator for walking
  // the map. Callers continue from the returned one, as with erase.
  auto next = std::next(it);
  auto node = _pairs.extract(it);
  Pair& pair = node.mapped();
  for (b2Contact* contact : pair.contacts)
    if (auto entry = _byContact.extract(contact)) _freeContacts.push_back(std::move(entry));
  // The contact list keeps its room for the next pair.
  std::vector<b2Contact*> contacts = std::move(pair.contacts);
  contacts.clear();
  // Resets handles and flags so the next pair to use this node inherits nothing.
  pair = Pair{};
  pair.contacts = std::move(contacts);
  _freePairs.push_back(std::move(node));
  return next;
}

// Box2D calls this after Begin for the same contact, so the pair is found by address without
// building a key. With several contacts the last call wins; their bodies are the same, so they
// describe the same motion.
void ContactTracker::PreSolve(b2Contact* contact) {
  auto it = _byContact.find(contact);
  if (it == _byContact.end()) return;
  Pair& pair = *it->second;
  const b2Body* a = contact->GetFixtureA()->GetBody();
  const b2Body* b = contact->GetFixtureB()->GetBody();
  Vec2 approach = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
  // Box2D's fixture order need not match the pair's.
  if (ColliderOf(contact->GetFixtureA()) != pair.a.collider.GetUnchecked()) approach = -approach;
  pair.approach = approach;
  pair.hasApproach = true;
}

// The pair stays in the map after its last contact ends, so that Dispatch can still send the exit.
// A pair with three contacts that loses one keeps two and is not marked as exited.
void ContactTracker::End(b2Contact* contact) {
  Key key;
  Side a, b;
  if (!MakeKey(contact, key, a, b)) return;
  auto it = _pairs.find(key);
  if (it == _pairs.end()) return;
  Pair& pair = it->second;
  std::erase(pair.contacts, contact);
  if (auto entry = _byContact.extract(contact)) _freeContacts.push_back(std::move(entry));
  if (pair.contacts.empty()) pair.exited = true;
}

void ContactTracker::ReleaseCollider(Collider2D& dying) {
  struct Farewell {
    Handle<Collider2D> survivor;
    Handle<Rigidbody2D> survivorBody;
    bool trigger;
    Collision2D collision;
  };
  // Exits are collected first and emitted after the walk, because a callback may change _pairs and
  // upset the iterator.
  std::vector<Farewell> farewells;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    Pair& pair = it->second;
    bool aDies = pair.a.collider.Get() == &dying;
    if (!aDies && pair.b.collider.Get() != &dying) {
      ++it;
      continue;
    }
    Side& survivor = aDies ? pair.b : pair.a;
    Side& leaving = aDies ? pair.a : pair.b;
    // Only a survivor that heard the enter hears the exit.
    bool told = !pair.entered && (!pair.contacts.empty() || pair.exited);
    if (Collider2D* other = survivor.collider.Get(); other && told)
      farewells.push_back({survivor.collider, survivor.rigidbody, pair.trigger,
                           ExitFor(other, &dying, survivor.rigidbody, leaving.rigidbody)});
    // Once the pair is gone, an End for its contacts finds no pair and records no second exit.
    it = ReleasePair(it);
  }
  // The survivor is looked up again because an earlier callback in this loop may have destroyed
  // it.
  for (Farewell& f : farewells)
    if (Collider2D* survivor = f.survivor.Get(); survivor && !survivor->gameObject().IsDestroyed())
      Deliver(kExit, f.trigger, survivor, &dying, f.survivorBody.Get(), f.collision);
}

// Pairs that have separated but still wait for their exit have no contacts and are not counted.
int ContactTracker::touchingPairCount() const {
  int count = 0;
  for (auto& [key, pair] : _pairs) count += pair.contacts.empty() ? 0 : 1;
  return count;
}

void ContactTracker::Dispatch() {
  // Everything is copied out first: callbacks may destroy shapes and contacts.
  Events nested;
  // A Dispatch called from a callback must not overwrite the slots that the outer one is still
  // reading.
  Events& events = _dispatching ? nested : _events;
  const bool outermost = !_dispatching;
  _dispatching = true;
  // Only the counts go back to zero; the slots keep their contact buffers for reuse.
  for (std::size_t& n : events.count) n = 0;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    Pair& pair = it->second;
    bool touching = !pair.contacts.empty();
    Collider2D* a = pair.a.collider.Get();
    Collider2D* b = pair.b.collider.Get();
    auto make = [&](int phase) {
      if (!a || !b) return;
      // Most pairs (terrain against terrain-side props) have nobody listening.
      if (!Listens(a, pair.a.rigidbody.Get(), phase, pair.trigger) &&
          !Listens(b, pair.b.rigidbody.Get(), phase, pair.trigger))
        return;
      auto& slots = events.slots[phase];
      // Growing may move the slots, so the reference is taken after it.
      if (events.count[phase] == slots.size()) slots.emplace_back();
      Event& e = slots[events.count[phase]++];
      e.trigger = pair.trigger;
      e.a = pair.a.collider;
      e.b = pair.b.collider;
      e.rigidbodyA = pair.a.rigidbody;
      e.rigidbodyB = pair.b.rigidbody;
      if (!e.trigger) {
        std::vector<ContactPoint2D>& points = events.points;
        if (phase != kExit) PointsOf(pair.contacts, a, points);
        else points.clear();
        // Closing speed from before the solve: after it the bodies barely move apart.
        Vec2 bToA = pair.approach, aToB = -pair.approach;
        // An exit, or a pair without a PreSolve since the last Dispatch, uses the bodies' current
        // velocities instead.
        bool pre = pair.hasApproach && phase != kExit;
        // The points carry normals from a to b. A normal of (1, 0) reaches a as (-1, 0), pointing
        // from b towards it, and reaches b unchanged.
        CollisionFor(e.forA, a, b, pair.a.rigidbody, pair.b.rigidbody, points, true, pre ? &bToA : nullptr);
        CollisionFor(e.forB, b, a, pair.b.rigidbody, pair.a.rigidbody, points, false, pre ? &aToB : nullptr);
      }
    };
    // A new pair gets an enter and no stay in the same dispatch. One that began and ended since
    // the last call gets both an enter, with no contact points, and an exit.
    if (pair.entered) make(kEnter);
    else if (touching) make(kStay);
    if (pair.exited && !touching) make(kExit);
    // Flags are cleared before callbacks run, so whatever those record is kept for the next
    // Dispatch.
    pair.entered = pair.exited = pair.hasApproach = false;
    it = touching ? std::next(it) : ReleasePair(it);
  }
  // Enters of all pairs go out before the first stay, and stays before the first exit; within a
  // phase the order is that of the keys.
  for (int phase = 0; phase < 3; ++phase) {
    for (std::size_t i = 0; i < events.count[phase]; ++i) {
      Event& e = events.slots[phase][i];
      Collider2D* a = e.a.Get();
      Collider2D* b = e.b.Get();
      if (!a || !b) continue;
      Deliver(phase, e.trigger, a, b, e.rigidbodyA.Get(), e.forA);
      // The first delivery may have destroyed either collider, in which case the second side is
      // skipped.
      if (!e.a.Get() || !e.b.Get()) continue;
      Deliver(phase, e.trigger, b, a, e.rigidbodyB.Get(), e.forB);
    }
  }
  if (outermost) _dispatching = false;
}

}  // namespace rb
