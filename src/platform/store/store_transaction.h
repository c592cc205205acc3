#pragma once

#include "platform/store/key_value_store.h"

namespace rb {

// The writes made while one lives commit together when it ends (the outermost one, when
// they nest). Put one around every player action that writes several keys.
class [[nodiscard]] StoreTransaction {
 public:
  explicit StoreTransaction(IKeyValueStore& store) : _store(store) { _store.BeginTransaction(); }
  ~StoreTransaction() { _store.EndTransaction(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  IKeyValueStore& _store;
};

}  // namespace rb
