#pragma once

#include <map>
#include <string>

#include "platform/store/key_value_store.h"

namespace rb::testing {

// Every key of a store with its type and value ("i:12", "s:text"), for comparing whole states.
inline std::map<std::string, std::string> DumpStore(IKeyValueStore& store) {
  static const std::string kNotText = "\x01not text";
  std::map<std::string, std::string> state;
  for (const auto& key : store.Keys()) {
    std::string text = store.GetString(key, kNotText);
    state[key] = text != kNotText ? "s:" + text : "i:" + std::to_string(store.GetInt(key, 0));
  }
  return state;
}

}  // namespace rb::testing
