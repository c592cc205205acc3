#pragma once

#include <memory>
#include <vector>

#include "platform/scene/transform.h"

namespace rb {

class Collider2D;
struct PhysicsBody;

// The transforms the physics world mirrors (a body's, a collider's) and which of
// them moved since last asked, so a step looks only at what moved.
class TransformMoves {
 public:
  TransformMoves();
  TransformMoves(const TransformMoves&) = delete;
  TransformMoves& operator=(const TransformMoves&) = delete;
  ~TransformMoves();

  void Watch(Transform& transform, PhysicsBody& body);
  void Unwatch(Transform& transform, PhysicsBody& body);
  void Watch(Transform& transform, Collider2D& collider);
  void Unwatch(Transform& transform, Collider2D& collider);

  // Hands over what moved since the last call, each transform's body and colliders once.
  template <typename OnBody, typename OnCollider>
  void Take(OnBody onBody, OnCollider onCollider) {
    for (Entry* entry : _moved) {
      entry->listed = false;
      if (entry->body) onBody(*entry->body);
      for (Collider2D* collider : entry->colliders) onCollider(*collider);
    }
    _moved.clear();
  }

 private:
  struct Entry final : TransformWatcher {
    TransformMoves* owner = nullptr;
    Transform* transform = nullptr;  // null while free
    PhysicsBody* body = nullptr;
    std::vector<Collider2D*> colliders;
    bool listed = false;
    void TransformMoved() override;
  };
  Entry* Find(Transform& transform) const;
  Entry& EntryFor(Transform& transform);
  void DropIfUnused(Entry& entry);

  // Entries are kept for reuse: objects made in play take no heap.
  std::vector<std::unique_ptr<Entry>> _all;
  std::vector<Entry*> _free;
  std::vector<Entry*> _moved;
};

}  // namespace rb
