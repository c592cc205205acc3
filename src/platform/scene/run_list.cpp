/*
 * Keeps one phase's component pointers sorted by creation order, so edits and lookups are binary
 * searches; each edit that changes the list bumps the version, which tells a running Walk to
 * recompute its index.
 */
#include "platform/scene/run_list.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace rb {

std::uint64_t RunList::OrderOf(const Component& c) { return c._order; }

std::vector<Component*>::iterator RunList::Find(std::uint64_t order) {
  return std::lower_bound(_items.begin(), _items.end(), order,
                          [](const Component* c, std::uint64_t o) { return OrderOf(*c) < o; });
}

void RunList::Insert(Component& component) {
  auto at = Find(component._order);
  if (at != _items.end() && *at == &component) return;
  _items.insert(at, &component);
  ++_version;
}

void RunList::Remove(Component& component) {
  auto at = Find(component._order);
  if (at == _items.end() || *at != &component) return;
  _items.erase(at);
  ++_version;
}

// Works even when that order has left the list: after 5 is removed from 2, 5, 9, IndexAfter(5) is
// 1, the slot of 9.
std::size_t RunList::IndexAfter(std::uint64_t order) const {
  auto at = std::upper_bound(_items.begin(), _items.end(), order,
                             [](std::uint64_t o, const Component* c) { return o < OrderOf(*c); });
  return static_cast<std::size_t>(at - _items.begin());
}

}  // namespace rb
