/*
 * Tracks which watched transforms have moved, using one pooled entry per transform that serves as
 * its watcher. Watch attaches an entry, a move puts it on the moved list, and Take hands out its
 * body and colliders and empties the list. When the last user leaves, the entry goes back to the
 * pool.
 */
#include "platform/physics/transform_moves.h"

#include <algorithm>

namespace rb {

namespace {
// Spare entries made ready with the world: a busy level's colliders and bodies, and
// what it switches on in play, take none from the heap.
constexpr int kSpareEntries = 256;
}  // namespace

TransformMoves::TransformMoves() {
  for (int i = 0; i < kSpareEntries; ++i) {
    auto entry = std::make_unique<Entry>();
    entry->owner = this;
    entry->colliders.reserve(2);
    _free.push_back(entry.get());
    _all.push_back(std::move(entry));
  }
  _moved.reserve(kSpareEntries);
}

// Transforms still watched would otherwise keep a pointer to a destroyed entry.
TransformMoves::~TransformMoves() {
  for (auto& entry : _all)
    if (entry->transform) entry->transform->SetWatcher(nullptr);
}

// The flag keeps an entry on the list once, however often its transform moves before Take clears
// it.
void TransformMoves::Entry::TransformMoved() {
  if (listed) return;
  listed = true;
  owner->_moved.push_back(this);
}

// A transform may have no watcher, one of another kind, or one from another TransformMoves; all
// three give null.
TransformMoves::Entry* TransformMoves::Find(Transform& transform) const {
  auto* entry = dynamic_cast<Entry*>(transform.watcher());
  return entry && entry->owner == this ? entry : nullptr;
}

TransformMoves::Entry& TransformMoves::EntryFor(Transform& transform) {
  if (Entry* entry = Find(transform)) return *entry;
  if (_free.empty()) {
    auto entry = std::make_unique<Entry>();
    entry->owner = this;
    _free.push_back(entry.get());
    _all.push_back(std::move(entry));
  }
  Entry* entry = _free.back();
  _free.pop_back();
  entry->transform = &transform;
  transform.SetWatcher(entry);
  return *entry;
}

// The entry must leave the moved list before it is pooled, or its next transform would be reported
// as moved without having done so.
void TransformMoves::DropIfUnused(Entry& entry) {
  if (entry.body || !entry.colliders.empty()) return;
  if (entry.listed) std::erase(_moved, &entry);
  entry.listed = false;
  entry.transform->SetWatcher(nullptr);
  entry.transform = nullptr;
  _free.push_back(&entry);
}

void TransformMoves::Watch(Transform& transform, PhysicsBody& body) { EntryFor(transform).body = &body; }

void TransformMoves::Unwatch(Transform& transform, PhysicsBody& body) {
  Entry* entry = Find(transform);
  // A body that is no longer the one recorded must not clear its successor.
  if (!entry || entry->body != &body) return;
  entry->body = nullptr;
  DropIfUnused(*entry);
}

void TransformMoves::Watch(Transform& transform, Collider2D& collider) {
  Entry& entry = EntryFor(transform);
  // A collider added twice would be reported twice for one move.
  if (std::find(entry.colliders.begin(), entry.colliders.end(), &collider) == entry.colliders.end())
    entry.colliders.push_back(&collider);
}

void TransformMoves::Unwatch(Transform& transform, Collider2D& collider) {
  Entry* entry = Find(transform);
  if (!entry) return;
  std::erase(entry->colliders, &collider);
  DropIfUnused(*entry);
}

}  // namespace rb
