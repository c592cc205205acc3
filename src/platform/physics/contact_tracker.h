#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/vec.h"
#include "platform/physics/collision_2d.h"
#include "platform/scene/handle.h"

class b2Contact;

namespace rb {

class Collider2D;
class Rigidbody2D;

// Records Box2D contact begin and end as they happen (inside a step, or when
// shapes are destroyed from code) and turns them into collider events after the
// step: enter, then stay for pairs still touching, then exit. Pairs are ordered
// by the creation ids of their bodies, then of their colliders.
class ContactTracker {
 public:
  // Starts with room for a level's usual contacts, so the first touches in play allocate nothing.
  ContactTracker();
  void Begin(b2Contact* contact);
  void End(b2Contact* contact);
  // Before the solver: keeps how fast the bodies closed in, for relativeVelocity.
  void PreSolve(b2Contact* contact);
  // Emits everything recorded since the last call. Callbacks may change the world.
  void Dispatch();
  // A collider is being destroyed: whoever it touched hears the exit now, while
  // it still exists; it itself hears nothing more.
  void ReleaseCollider(Collider2D& dying);
  // Drops every pair without emitting (the world is going away).
  void Clear() {
    _pairs.clear();
    _byContact.clear();
    _freePairs.clear();
    _freeContacts.clear();
  }
  int touchingPairCount() const;

 private:
  struct Side {
    Handle<Collider2D> collider;
    Handle<Rigidbody2D> rigidbody;  // kept so the body hears the exit of a disabled collider
    std::uint64_t bodyId = 0;
    std::uint64_t colliderId = 0;
  };
  struct Key {
    std::uint64_t bodyA, colliderA, bodyB, colliderB;
    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    Side a, b;
    std::vector<b2Contact*> contacts;
    bool trigger = false;
    bool hasApproach = false;
    Vec2 approach;  // b's velocity minus a's before the last solve, units/s
    bool entered = false;
    bool exited = false;
  };
  static bool MakeKey(b2Contact* contact, Key& key, Side& a, Side& b);
  // Fills the free lists and event slots for that many pairs touching at once (empty tracker).
  void Reserve(std::size_t pairs);

  struct Event {
    bool trigger = false;
    Handle<Collider2D> a, b;
    Handle<Rigidbody2D> rigidbodyA, rigidbodyB;
    Collision2D forA, forB;
  };
  // Event slots (enter, stay, exit) and their contact buffers, kept from step to
  // step so a dispatch allocates nothing; a dispatch from inside a callback uses its own.
  struct Events {
    std::vector<Event> slots[3];
    std::size_t count[3] = {0, 0, 0};
    std::vector<ContactPoint2D> points;
  };
  Events _events;
  bool _dispatching = false;

  // A pair that separated gives its node back, so new contacts in play allocate nothing.
  std::map<Key, Pair>::iterator ReleasePair(std::map<Key, Pair>::iterator it);

  std::map<Key, Pair> _pairs;
  std::unordered_map<b2Contact*, Pair*> _byContact;  // map nodes are stable
  std::vector<std::map<Key, Pair>::node_type> _freePairs;
  std::vector<std::unordered_map<b2Contact*, Pair*>::node_type> _freeContacts;
};

}  // namespace rb
