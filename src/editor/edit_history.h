#pragma once

#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>

namespace rb {

// Undo and redo as whole snapshots of the level: a level is small, and a snapshot
// cannot miss a change the way a list of inverse operations can.
class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 200;

  // Call before a change with the level as it is: it becomes the undo step.
  void Push(const nlohmann::json& before);
  bool CanUndo() const { return !_undo.empty(); }
  bool CanRedo() const { return !_redo.empty(); }
  // The level to go back to; `current` becomes the redo step.
  nlohmann::json Undo(const nlohmann::json& current);
  nlohmann::json Redo(const nlohmann::json& current);
  void Clear();

 private:
  std::deque<nlohmann::json> _undo;
  std::deque<nlohmann::json> _redo;
};

}  // namespace rb
