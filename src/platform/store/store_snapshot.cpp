#include "platform/store/store_snapshot.h"

namespace rb {

StoreSnapshot TakeStoreSnapshot(IKeyValueStore& store) {
  StoreSnapshot out;
  for (const std::string& key : store.Keys()) {
    // A string read as an int gives the default, so two defaults tell the types apart.
    const int a = store.GetInt(key, 0);
    if (a == store.GetInt(key, 1)) out.emplace(key, a);
    else out.emplace(key, store.GetString(key, ""));
  }
  return out;
}

bool RestoreStoreSnapshot(IKeyValueStore& store, const StoreSnapshot& snapshot) {
  store.BeginTransaction();
  store.DeleteAll();
  for (const auto& [key, value] : snapshot) {
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    else store.SetString(key, std::get<std::string>(value));
  }
  return store.EndTransaction();
}

}  // namespace rb
