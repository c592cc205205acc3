#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/reactive_property.h"
#include "core/subscription.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_transaction.h"
#include "progress/game_storage.h"

namespace rb {

// Flags are stored as 1 and 0; anything but exactly 1 reads false, so a damaged
// value never opens a level or grants a skin.
inline bool ReadStoredFlag(IKeyValueStore& store, const std::string& key, bool defaultValue) {
  return store.GetInt(key, defaultValue ? 1 : 0) == 1;
}

inline void WriteStoredFlag(IKeyValueStore& store, const std::string& key, bool value) {
  store.SetInt(key, value ? 1 : 0);
}

// The values an int may take; a stored value outside reads as the nearest bound (a
// tampered or damaged save cannot show a negative stock or a fourth star).
struct StoredRange {
  int min;
  int max;
};

// A persisted observable (an int, or a flag stored as 1 and 0): read from its key in
// GameStorage::Store() when made, with the default when the key is missing, and
// written back on every change, so once at creation too. `onChange`, when given, runs
// before each write, and what it writes commits with the value. The writer holds the
// key, not the owner, so the owner may move.
template <class T>
  requires(std::is_same_v<T, int> || std::is_same_v<T, bool>)
class StoredValue {
 public:
  StoredValue(std::string key, T defaultValue, std::function<void(const T&)> onChange = {},
              std::optional<StoredRange> range = {})
      : _property(std::make_unique<ReactiveProperty<T>>(Read(key, defaultValue, range))) {
    _writer = _property->Subscribe([key = std::move(key), onChange = std::move(onChange)](const T& value) {
      StoreTransaction change(GameStorage::Store());
      if (onChange) onChange(value);
      Write(key, value);
    });
  }

  ReactiveProperty<T>& Property() { return *_property; }

 private:
  static T Read(const std::string& key, T defaultValue, std::optional<StoredRange> range) {
    if constexpr (std::is_same_v<T, bool>) {
      return ReadStoredFlag(GameStorage::Store(), key, defaultValue);
    } else {
      int value = GameStorage::Store().GetInt(key, defaultValue);
      if (!range || (value >= range->min && value <= range->max)) return value;
      int clamped = std::clamp(value, range->min, range->max);
      Log::Warning("The saved value " + std::to_string(value) + " of \"" + key + "\" is outside " +
                   std::to_string(range->min) + ".." + std::to_string(range->max) + "; reading it as " +
                   std::to_string(clamped));
      return clamped;
    }
  }
  static void Write(const std::string& key, T value) {
    if constexpr (std::is_same_v<T, bool>) WriteStoredFlag(GameStorage::Store(), key, value);
    else GameStorage::Store().SetInt(key, value);
  }

  std::unique_ptr<ReactiveProperty<T>> _property;
  Subscription _writer;
};

}  // namespace rb
