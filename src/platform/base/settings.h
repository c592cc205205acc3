#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rb {

// Named settings (application keys, tokens, URLs, switches): the settings file in the data
// directory, overlaid by command-line "--set key=value" pairs and Set calls. Getters return
// the game's own default when a key is missing or its value does not read as the asked type.
// Values of secret-looking keys (keys, tokens, secrets, passwords) never reach the log.
class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";

  // Reads a flat JSON object of settings. A missing file is fine and loads nothing. A
  // malformed one is logged as an error naming the file, loads nothing and returns false.
  // Command-line and Set values keep priority over the file whatever the order of calls.
  bool LoadFile(const std::filesystem::path& file, std::string* error);

  // One "key=value" pair, as given after --set. Returns false for a pair without a key.
  bool ApplySetArgument(std::string_view pair, std::string* error);
  // Applies every "--set key=value" (or "--set=key=value") among the arguments; others are
  // left to the command line parser. Returns false on the first malformed pair.
  bool ApplyCommandLine(const std::vector<std::string>& args, std::string* error);

  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  int GetInt(const std::string& key, int defaultValue) const;
  double GetDouble(const std::string& key, double defaultValue) const;
  // Reads true/false, 1/0, yes/no, on/off.
  bool GetBool(const std::string& key, bool defaultValue) const;
  bool Has(const std::string& key) const;

  void Set(const std::string& key, const std::string& value);
  void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
  void Set(const std::string& key, int value);
  void Set(const std::string& key, double value);
  void Set(const std::string& key, bool value);

  // One "key = value" line per setting, secrets shown as "(hidden)"; for the debug log.
  std::string Describe() const;
  // Every setting but the secret ones, as the getters see them (overrides over the file).
  std::map<std::string, nlohmann::json> PublicValues() const;

  static bool IsSecretKey(std::string_view key);

 private:
  const nlohmann::json* Find(const std::string& key) const;
  // The file's values under the overrides, by key.
  std::map<std::string, const nlohmann::json*> Merged() const;
  void WarnUnreadable(const std::string& key, const char* expected) const;

  std::map<std::string, nlohmann::json> _file;
  std::map<std::string, nlohmann::json> _overrides;
};

}  // namespace rb
