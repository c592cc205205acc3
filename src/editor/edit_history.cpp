/*
 * Moves level snapshots between two stacks: each undo or redo stores the current level on the
 * opposite stack and returns the newest one from its own.
 */
#include "editor/edit_history.h"

#include <cassert>

namespace rb {

void EditHistory::Push(const nlohmann::json& before) {
  _undo.push_back(before);
  // The oldest step goes first: the 201st push drops the first snapshot.
  if (_undo.size() > kMaxSteps) _undo.pop_front();
  // A new change starts a new branch, so the undone steps no longer follow from it.
  _redo.clear();
}

nlohmann::json EditHistory::Undo(const nlohmann::json& current) {
  assert(CanUndo() && "check CanUndo before Undo");
  _redo.push_back(current);
  nlohmann::json back = std::move(_undo.back());
  _undo.pop_back();
  return back;
}

nlohmann::json EditHistory::Redo(const nlohmann::json& current) {
  assert(CanRedo() && "check CanRedo before Redo");
  _undo.push_back(current);
  nlohmann::json forward = std::move(_redo.back());
  _redo.pop_back();
  return forward;
}

void EditHistory::Clear() {
  _undo.clear();
  _redo.clear();
}

}  // namespace rb
