#include "core/message_broker.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

namespace rb {

MessageBroker::MessageBroker() : _state(std::make_shared<State>()) {}

MessageBroker::~MessageBroker() { Clear(); }

MessageBroker& MessageBroker::Default() {
  static MessageBroker broker;
  return broker;
}

void MessageBroker::Deliver(std::type_index type, const void* message) {
  // Local copies keep the slots alive even if a handler clears the broker.
  auto state = _state;
  SlotList spies = state->spies;
  SlotList typed;
  if (auto it = state->typed.find(type); it != state->typed.end()) typed = it->second;
  for (auto& slot : spies)
    if (slot->alive) slot->handler(type, message);
  for (auto& slot : typed)
    if (slot->alive) slot->handler(type, message);
}

Subscription MessageBroker::ReceiveAll(Spy spy) {
  assert(spy && "ReceiveAll needs a handler");
  if (!spy) return {};
  return Attach(std::type_index(typeid(void)), std::move(spy), true);
}

Subscription MessageBroker::Attach(std::type_index type, Spy handler, bool spy) {
  auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
  (spy ? _state->spies : _state->typed[type]).push_back(slot);
  std::weak_ptr<State> weakState = _state;
  std::weak_ptr<Slot> weakSlot = slot;
  return Subscription([weakState, weakSlot, type, spy] {
    auto slot = weakSlot.lock();
    if (!slot) return;
    slot->alive = false;
    // After Clear the state is gone or no longer the broker's: nothing to unlink.
    auto state = weakState.lock();
    if (!state) return;
    if (spy) {
      std::erase(state->spies, slot);
    } else if (auto it = state->typed.find(type); it != state->typed.end()) {
      std::erase(it->second, slot);
    }
  });
}

void MessageBroker::Clear() {
  for (auto& slot : _state->spies) slot->alive = false;
  for (auto& [type, slots] : _state->typed)
    for (auto& slot : slots) slot->alive = false;
  _state = std::make_shared<State>();
}

std::size_t MessageBroker::SubscriberCount(std::type_index type) const {
  auto it = _state->typed.find(type);
  return it == _state->typed.end() ? 0 : it->second.size();
}

namespace {

std::unordered_map<std::type_index, std::string>& GivenNames() {
  static std::unordered_map<std::type_index, std::string> names;
  return names;
}

}  // namespace

void MessageBroker::SetTypeName(std::type_index type, const char* name) { GivenNames()[type] = name; }

std::string MessageBroker::TypeName(std::type_index type) {
  if (auto it = GivenNames().find(type); it != GivenNames().end()) return it->second;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Strip "rb::" only where a qualified name starts, so "herb::X" and "a::rb::X" stay.
  std::string out;
  out.reserve(full.size());
  for (std::size_t i = 0; i < full.size();) {
    char before = i == 0 ? ' ' : full[i - 1];
    bool nameStart = !(std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == ':');
    if (nameStart && full.compare(i, 4, "rb::") == 0) {
      i += 4;
      continue;
    }
    out += full[i++];
  }
  return out;
}

}  // namespace rb
