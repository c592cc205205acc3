#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace rb {

// What a headless run prints when it ends: components add what happened
// (level result, screens shown, counters) under their own keys.
class RunReport {
 public:
  void Set(const std::string& key, nlohmann::json value) { _values[key] = std::move(value); }
  // Appends to a list under key (e.g. every screen shown, in order).
  void Append(const std::string& key, nlohmann::json value) {
    auto& list = _values[key];
    if (!list.is_array()) list = nlohmann::json::array();
    list.push_back(std::move(value));
  }
  const nlohmann::json& values() const { return _values; }
  void Clear() { _values = nlohmann::json::object(); }

 private:
  nlohmann::json _values = nlohmann::json::object();
};

}  // namespace rb
