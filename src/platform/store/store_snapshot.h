#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/store/key_value_store.h"

namespace rb {

// Every value of a store at one moment, each with its type (int or string).
using StoreSnapshot = std::map<std::string, std::variant<int, std::string>>;

StoreSnapshot TakeStoreSnapshot(IKeyValueStore& store);
// Makes the store hold exactly the snapshot's values, in one transaction; false when the
// store could not commit them (nothing is kept then).
bool RestoreStoreSnapshot(IKeyValueStore& store, const StoreSnapshot& snapshot);

}  // namespace rb
