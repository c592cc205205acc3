#pragma once

#include <optional>

#include "core/vec.h"

namespace rb {

class GameObject;

// What a ScrollList shows. The list asks only for the cells in view.
class ScrollListDataSource {
 public:
  virtual ~ScrollListDataSource() = default;
  virtual int CellCount() = 0;
  // The size of one cell in canvas pixels; none uses the list's fixed cell size.
  virtual std::optional<Vec2> CellSize(int index) {
    (void)index;
    return std::nullopt;
  }
  // The cell object for an index, filled in. `reused` is a cell that scrolled out of
  // view, to fill again, or null: then make one (under the list's content(), or it is
  // moved there). Returning another object than `reused` destroys `reused`.
  virtual GameObject& CellForIndex(int index, GameObject* reused) = 0;
};

}  // namespace rb
