#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/reactive_property.h"
#include "core/subscription_bag.h"
#include "platform/base/json_error.h"

namespace rb {

class Resources;

// One shipped language: its code ("fr", the file name under Strings/) and its own
// name for itself ("Français"), as the language screen lists it.
struct LanguageInfo {
  std::string code;
  std::string name;
};

// Every text a player sees, by key, in each shipped language. A language is the file
// Strings/<code>.json: { "name": "Français", "strings": { "pause.title": "PAUSE", ... } }.
// Formats name their arguments by position: "Level {0}".
class StringTable {
 public:
  static constexpr const char* kSourceLanguage = "en";

  // Reads every language under Strings/; content errors are kept in errors().
  explicit StringTable(Resources& resources);
  // A table from files already read, for tools and tests: code -> (name, strings).
  StringTable(std::vector<LanguageInfo> languages, std::map<std::string, std::map<std::string, std::string>> strings);

  // English first, then the others by code.
  const std::vector<LanguageInfo>& Languages() const { return _languages; }
  bool Ships(const std::string& code) const { return _strings.contains(code); }
  // The current language's code; texts subscribe to hear a switch.
  ReactiveProperty<std::string>& Language() { return _language; }
  // Switches when the language ships; otherwise logs and keeps the current one.
  bool SetLanguage(const std::string& code);

  bool Has(const std::string& key) const;
  // The key's text in the current language, else in English, else the key itself
  // (logged once) so a missing text shows where it is missing.
  std::string Text(const std::string& key) const;
  // Text with "{0}", "{1}"... replaced by the arguments.
  std::string Format(const std::string& key, const std::vector<std::string>& args) const;

  // The strings of one language, empty when it does not ship.
  const std::map<std::string, std::string>& Strings(const std::string& code) const;
  const std::vector<JsonError>& errors() const { return _errors; }

  // Subscriptions that should end with the table (the stored choice's writer).
  SubscriptionBag& bag() { return _bag; }

 private:
  void SortLanguages();

  std::vector<LanguageInfo> _languages;
  std::map<std::string, std::map<std::string, std::string>> _strings;
  std::vector<JsonError> _errors;
  ReactiveProperty<std::string> _language{kSourceLanguage};
  mutable std::vector<std::string> _reportedMissing;
  SubscriptionBag _bag;  // last: disposed before the property it listens to
};

// Replaces "{0}", "{1}"... in a format; an index without an argument stays as written.
std::string FormatText(const std::string& format, const std::vector<std::string>& args);

}  // namespace rb
