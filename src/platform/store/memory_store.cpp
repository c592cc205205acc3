/*
 * Keeps ints and strings together in one map, so a key holds a single value and a later set
 * replaces both value and type. Reads go through find rather than operator[], so asking for a
 * missing key never creates it.
 */
#include "platform/store/memory_store.h"

namespace rb {

int MemoryStore::GetInt(const std::string& key, int defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  // Null when the key holds a string: a type mismatch reads as the default instead of throwing.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryStore::SetInt(const std::string& key, int value) { _values[key] = value; }

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) { _values[key] = value; }

bool MemoryStore::HasKey(const std::string& key) { return _values.count(key) != 0; }

void MemoryStore::DeleteKey(const std::string& key) { _values.erase(key); }

void MemoryStore::DeleteAll() { _values.clear(); }

std::vector<std::string> MemoryStore::Keys() {
  std::vector<std::string> keys;
  keys.reserve(_values.size());
  for (const auto& entry : _values) keys.push_back(entry.first);
  return keys;
}

}  // namespace rb
