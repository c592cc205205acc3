/*
 * Copies a whole store into a typed map and back, and that map into JSON and back. The store
 * interface does not report a key's type, so taking a snapshot infers it from reads. Parsing gives
 * a full snapshot or none, so bad JSON can be turned down before a restore wipes anything.
 */
#include "platform/store/store_snapshot.h"

#include <climits>

namespace rb {

StoreSnapshot TakeStoreSnapshot(IKeyValueStore& store) {
  StoreSnapshot out;
  for (const std::string& key : store.Keys()) {
    // A string read as an int gives the default, so two defaults tell the types apart.
    const int a = store.GetInt(key, 0);
    // A stored 0 reads 0 twice and stays an int; a string reads 0, then 1.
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

nlohmann::json StoreSnapshotToJson(const StoreSnapshot& snapshot) {
  // Starts as an object so an empty snapshot becomes {} and not null, which StoreSnapshotFromJson
  // refuses.
  nlohmann::json out = nlohmann::json::object();
  // Named, not a structured binding: the browser build's compiler cannot capture those.
  for (const auto& entry : snapshot) {
    const std::string& key = entry.first;
    std::visit([&out, &key](const auto& v) { out[key] = v; }, entry.second);
  }
  return out;
}

std::optional<StoreSnapshot> StoreSnapshotFromJson(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "expected an object of saved values";
    return std::nullopt;
  }
  StoreSnapshot out;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const auto& v = it.value();
    // Checked as long long before narrowing: 2147483648 ends in the error below, as does 1.0,
    // which is a float.
    if (v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX)
      out.emplace(it.key(), v.get<int>());
    else if (v.is_string())
      out.emplace(it.key(), v.get<std::string>());
    else {
      error = it.key() + ": expected a whole number or a text, got " + v.dump();
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace rb
