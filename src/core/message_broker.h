#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/signal.h"
#include "core/subscription.h"

namespace rb {

// Publish/subscribe between subsystems, keyed by the message's exact type: a
// message published as Derived reaches Receive<Derived> only, never Receive<Base>.
// Main thread only.
//
// Publish calls the spies (ReceiveAll) first, then the typed subscribers in
// subscription order, synchronously. It works on a snapshot taken when it starts:
// a subscriber added during a publish does not get that message, one disposed
// before it is reached is not called, and a handler may publish again (nested
// publishes are delivered completely before the outer one continues).
class MessageBroker {
 public:
  // Spies see every publish, with or without typed subscribers; the pointer is the
  // message, valid only during the call.
  using Spy = std::function<void(std::type_index, const void*)>;

  MessageBroker();
  ~MessageBroker();
  MessageBroker(const MessageBroker&) = delete;
  MessageBroker& operator=(const MessageBroker&) = delete;

  // The one broker the game's subsystems talk through.
  static MessageBroker& Default();

  template <class T>
  void Publish(const T& message) {
    NameOnce<T>();
    Deliver(std::type_index(typeid(T)), &message);
  }

  template <class T>
  Subscription Receive(std::function<void(const T&)> handler) {
    assert(handler && "Receive needs a handler");
    if (!handler) return {};
    NameOnce<T>();
    return Attach(std::type_index(typeid(T)), [handler = std::move(handler)](std::type_index, const void* message) {
      handler(*static_cast<const T*>(message));
    });
  }

  // Spies run before the typed subscribers, so a spy records messages in publish
  // order even when a handler publishes another one.
  Subscription ReceiveAll(Spy spy);

  // Drops every subscriber and spy (a publish in progress stops calling them).
  // Their subscriptions stay safe to dispose and no longer affect this broker.
  void Clear();

  template <class T>
  std::size_t SubscriberCount() const {
    return SubscriberCount(std::type_index(typeid(T)));
  }
  std::size_t SubscriberCount(std::type_index type) const;

  // Readable type names for logs and the test spy: "LevelWon", not "N2rb8LevelWonE".
  // A message type may name itself with a static `kMessageName`, so one that moved
  // keeps the name it is known by ("PopupWin::Message"); the name is taken when the
  // type is first published or received.
  template <class T>
  static std::string TypeName() {
    NameOnce<T>();
    return TypeName(std::type_index(typeid(T)));
  }
  static std::string TypeName(std::type_index type);

 private:
  template <class T>
  static void NameOnce() {
    if constexpr (requires { T::kMessageName; }) {
      static const bool named = (SetTypeName(std::type_index(typeid(T)), T::kMessageName), true);
      (void)named;
    }
  }
  static void SetTypeName(std::type_index type, const char* name);

  using Subscribers = Signal<std::type_index, const void*>;
  struct State {
    std::unordered_map<std::type_index, Subscribers> typed;  // entries stay: a publish may hold one
    Subscribers spies;
  };

  void Deliver(std::type_index type, const void* message);
  Subscription Attach(std::type_index type, Spy handler);

  std::shared_ptr<State> _state;
};

}  // namespace rb
