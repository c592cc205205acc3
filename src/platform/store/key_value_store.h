#pragma once

#include <string>
#include <vector>

namespace rb {

// Persistent named values (progress, coins, options). Each key holds an int or a string and
// remembers which: reading it as the other type returns the default, as a missing key does.
class IKeyValueStore {
 public:
  virtual ~IKeyValueStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every key, sorted.
  virtual std::vector<std::string> Keys() = 0;
};

}  // namespace rb
