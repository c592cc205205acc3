#pragma once

#include <cstdint>
#include <vector>

namespace rb {

class Component;

// The components one lifecycle phase calls, kept in creation order. A walk sees
// the edits callbacks make to the list as it goes: one added ahead of the walk is
// called, one removed is not, and none created after the walk began (order >= limit).
class RunList {
 public:
  void Insert(Component& component);
  void Remove(Component& component);
  std::size_t size() const { return _items.size(); }

  template <typename Call>
  void Walk(std::uint64_t limit, Call call) {
    std::uint64_t version = _version;
    std::uint64_t last = 0;  // orders start at 1
    for (std::size_t i = 0;;) {
      if (version != _version) {
        version = _version;
        i = IndexAfter(last);
      }
      if (i >= _items.size()) break;
      Component* c = _items[i++];
      std::uint64_t order = OrderOf(*c);
      if (order >= limit) break;
      last = order;
      call(*c);
    }
  }

 private:
  static std::uint64_t OrderOf(const Component& c);
  std::size_t IndexAfter(std::uint64_t order) const;
  std::vector<Component*>::iterator Find(std::uint64_t order);

  std::vector<Component*> _items;
  std::uint64_t _version = 0;
};

}  // namespace rb
