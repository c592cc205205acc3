#include "flow/button_action.h"

#include <cassert>

namespace rb {

Subscription ButtonAction::Add(std::function<void()> callback) {
  assert(callback && "ButtonAction::Add needs a callback");
  if (!callback) return {};
  auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
  _state->slots.push_back(slot);
  std::weak_ptr<State> weakState = _state;
  std::weak_ptr<Slot> weakSlot = slot;
  return Subscription([weakState, weakSlot] {
    auto slot = weakSlot.lock();
    if (!slot) return;
    slot->alive = false;
    if (auto state = weakState.lock()) std::erase(state->slots, slot);
  });
}

void ButtonAction::Clear() {
  for (auto& slot : _state->slots) slot->alive = false;
  _state->slots.clear();
}

void ButtonAction::Invoke() const {
  auto snapshot = _state->slots;
  for (auto& slot : snapshot)
    if (slot->alive) slot->callback();
}

}  // namespace rb
