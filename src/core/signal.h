#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/subscription.h"

namespace rb {

// A list of callbacks called in connection order: the one list behind observable
// properties, the message broker, button actions and overlays.
//
// Emitting works on a snapshot: a callback connected during an emit is not called
// by that emit, and one disconnected (or cleared) before it is reached is not
// called. A callback may emit again; that emit finishes before the outer one goes
// on. A signal destroyed during an emit calls nobody else. The returned
// subscription may outlive the signal. Main thread only.
template <typename... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  // The callbacks connected up to a moment, for a delivery made later (a change
  // queued while another is delivered). Those disconnected meanwhile are skipped.
  class Snapshot {
    friend Signal;
    std::uint64_t _end = 0;
  };

  Signal() : _state(std::make_shared<State>()) {}
  ~Signal() { Clear(); }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Connect(Callback callback) {
    assert(callback && "Connect needs a callback");
    if (!callback) return {};
    return Attach(std::move(callback));
  }

  // Connects, then calls the new callback alone with args (a new subscriber's
  // current value); anything it connects meanwhile is not called.
  Subscription ConnectAndCall(Callback callback, Args... args) {
    assert(callback && "ConnectAndCall needs a callback");
    if (!callback) return {};
    auto state = _state;
    Subscription subscription = Attach(std::move(callback));
    Slot& slot = *state->slots.back();
    Emitting emitting(*state);
    slot.callback(args...);
    return subscription;
  }

  void Emit(Args... args) const { Deliver(_state->nextSequence, args...); }

  Snapshot TakeSnapshot() const {
    Snapshot snapshot;
    snapshot._end = _state->nextSequence;
    return snapshot;
  }
  // Calls the callbacks of the snapshot that are still connected.
  void EmitTo(Snapshot snapshot, Args... args) const { Deliver(snapshot._end, args...); }

  // Disconnects every callback (an emit in progress calls none of them); their
  // subscriptions stay safe to dispose.
  void Clear() { _state->Clear(); }

  // Callbacks connected and not yet disconnected.
  std::size_t Count() const { return _state->live; }

 private:
  struct Slot {
    Callback callback;
    std::uint64_t sequence;
    bool alive;
  };
  using SlotList = std::vector<std::unique_ptr<Slot>>;

  // Slots stay in connection order. While an emit runs they are only marked dead,
  // so positions hold and the running callback stays alive; the outermost emit
  // drops them when it ends. Dropped slots are destroyed after the list is whole
  // again, since a callback's captures may dispose other subscriptions.
  struct State {
    // Emptied slots kept for the next connections, so connecting again in play (an
    // offer made each time the ball comes by) takes no heap.
    static constexpr std::size_t kSpareSlots = 8;
    SlotList slots;
    SlotList spare;
    std::size_t live = 0;
    std::uint64_t nextSequence = 0;
    int emitting = 0;
    bool hasDead = false;

    void Disconnect(std::uint64_t sequence) {
      auto it = std::lower_bound(slots.begin(), slots.end(), sequence,
                                 [](const auto& slot, std::uint64_t s) { return slot->sequence < s; });
      if (it == slots.end() || (*it)->sequence != sequence || !(*it)->alive) return;
      (*it)->alive = false;
      --live;
      if (emitting > 0) {
        hasDead = true;
        return;
      }
      auto dropped = std::move(*it);
      slots.erase(it);
      Recycle(std::move(dropped));
    }

    std::unique_ptr<Slot> TakeSlot(Callback callback, std::uint64_t sequence) {
      if (spare.empty()) return std::make_unique<Slot>(Slot{std::move(callback), sequence, true});
      std::unique_ptr<Slot> slot = std::move(spare.back());
      spare.pop_back();
      *slot = Slot{std::move(callback), sequence, true};
      return slot;
    }

    // The list is whole again here: the callback's captures may dispose other slots.
    void Recycle(std::unique_ptr<Slot> slot) {
      Callback done = std::move(slot->callback);
      slot->callback = nullptr;
      if (spare.size() < kSpareSlots) spare.push_back(std::move(slot));
    }

    void Clear() {
      for (auto& slot : slots) slot->alive = false;
      live = 0;
      if (emitting > 0) {
        hasDead = true;
        return;
      }
      SlotList dropped = std::move(slots);
      slots.clear();
      for (auto& slot : dropped) Recycle(std::move(slot));
    }

    void DropDead() {
      hasDead = false;
      SlotList dropped;
      std::size_t kept = 0;
      for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]->alive) {
          dropped.push_back(std::move(slots[i]));
        } else {
          if (kept != i) slots[kept] = std::move(slots[i]);
          ++kept;
        }
      }
      slots.resize(kept);
      for (auto& slot : dropped) Recycle(std::move(slot));
    }
  };

  struct Emitting {
    State& state;
    explicit Emitting(State& s) : state(s) { ++state.emitting; }
    ~Emitting() {
      if (--state.emitting == 0 && state.hasDead) state.DropDead();
    }
    Emitting(const Emitting&) = delete;
    Emitting& operator=(const Emitting&) = delete;
  };

  Subscription Attach(Callback callback) {
    std::uint64_t sequence = _state->nextSequence++;
    _state->slots.push_back(_state->TakeSlot(std::move(callback), sequence));
    ++_state->live;
    return Subscription(std::weak_ptr<State>(_state), &DisconnectSlot, nullptr, sequence);
  }
  static void DisconnectSlot(void* state, void*, std::uint64_t sequence) {
    static_cast<State*>(state)->Disconnect(sequence);
  }

  // Args& keeps reference parameters as they are and passes values as lvalues.
  void Deliver(std::uint64_t end, Args&... args) const {
    if (_state->live == 0) return;
    // Only the local state from here on: a callback may destroy this signal.
    auto state = _state;
    Emitting emitting(*state);
    for (std::size_t i = 0; i < state->slots.size(); ++i) {
      Slot& slot = *state->slots[i];
      if (slot.sequence >= end) break;
      if (slot.alive) slot.callback(args...);
    }
  }

  std::shared_ptr<State> _state;
};

}  // namespace rb
