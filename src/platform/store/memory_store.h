#pragma once

#include <map>
#include <variant>

#include "platform/store/key_value_store.h"

namespace rb {

// A store that lives and dies with the process; the headless harness and tests use it.
class MemoryStore : public IKeyValueStore {
 public:
  int GetInt(const std::string& key, int defaultValue) override;
  void SetInt(const std::string& key, int value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() override;
  // Nothing outlives the process, so there is nothing to tear: writes apply at once.
  void BeginTransaction() override {}
  bool EndTransaction() override { return true; }

 private:
  std::map<std::string, std::variant<int, std::string>> _values;
};

}  // namespace rb
