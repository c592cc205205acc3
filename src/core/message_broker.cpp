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
  // A local copy: a handler may destroy the broker.
  auto state = _state;
  auto it = state->typed.find(type);
  Subscribers* typed = it == state->typed.end() ? nullptr : &it->second;
  // Taken before the spies run, so a subscriber a spy adds waits for the next publish.
  Subscribers::Snapshot typedSnapshot = typed ? typed->TakeSnapshot() : Subscribers::Snapshot();
  state->spies.Emit(type, message);
  if (typed) typed->EmitTo(typedSnapshot, type, message);
}

Subscription MessageBroker::ReceiveAll(Spy spy) {
  assert(spy && "ReceiveAll needs a handler");
  if (!spy) return {};
  return _state->spies.Connect(std::move(spy));
}

Subscription MessageBroker::Attach(std::type_index type, Spy handler) {
  return _state->typed[type].Connect(std::move(handler));
}

void MessageBroker::Clear() {
  // Entries stay (a publish in progress may hold one); old subscriptions find
  // nothing of theirs left in them.
  for (auto& [type, subscribers] : _state->typed) subscribers.Clear();
  _state->spies.Clear();
}

std::size_t MessageBroker::SubscriberCount(std::type_index type) const {
  auto it = _state->typed.find(type);
  return it == _state->typed.end() ? 0 : it->second.Count();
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
