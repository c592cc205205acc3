#pragma once

#include <string>

#include "platform/store/key_value_store.h"

namespace rb {

// Flags are stored as 1 and 0; anything but exactly 1 reads false, so a damaged
// value never opens a level or grants a skin.
inline bool ReadStoredFlag(IKeyValueStore& store, const std::string& key, bool defaultValue) {
  return store.GetInt(key, defaultValue ? 1 : 0) == 1;
}

inline void WriteStoredFlag(IKeyValueStore& store, const std::string& key, bool value) {
  store.SetInt(key, value ? 1 : 0);
}

}  // namespace rb
