/*
 * Keeps a button's callbacks on a Signal, refusing empty ones.
 */
#include "flow/button_action.h"

#include <cassert>

namespace rb {

Subscription ButtonAction::Add(std::function<void()> callback) {
  assert(callback && "ButtonAction::Add needs a callback");
  // Still guards builds where NDEBUG removes the assert.
  if (!callback) return {};
  return _callbacks.Connect(std::move(callback));
}

void ButtonAction::Clear() { _callbacks.Clear(); }

void ButtonAction::Invoke() const { _callbacks.Emit(); }

}  // namespace rb
