/*
 * Loads one table of texts per language and answers lookups by key. A lookup tries the current
 * language, then the source language, and finally returns the key itself, so callers always get
 * something to show. Problems found while loading are collected and logged, and cost only the file
 * or entry concerned.
 */
#include "platform/scene/string_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/scene/resources.h"

namespace rb {

namespace {
// Strings() returns a reference, so an unknown language needs an empty map that outlives the call.
const std::map<std::string, std::string> kNoStrings;
}  // namespace

// Replaces {n} with args[n]: "{1} of {0}" with "9" and "3" gives "3 of 9". Anything else in
// braces, such as {}, {x} or an index past the arguments, is copied unchanged. Inserted text is
// not scanned again.
std::string FormatText(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    std::size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
    if (close != std::string::npos && close > i + 1) {
      std::string index = format.substr(i + 1, close - i - 1);
      bool digits = std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
      // The length limit comes before std::stoul, so a long run of digits cannot make it throw.
      if (digits && index.size() < 4 && std::stoul(index) < args.size()) {
        out += args[std::stoul(index)];
        i = close;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

StringTable::StringTable(Resources& resources) {
  for (const std::string& path : resources.List("Strings")) {
    // The last part of the path is the language code: "Strings/de" gives "de".
    std::string code = path.substr(path.rfind('/') + 1);
    std::string file = resources.FileLabel(path);
    JsonError error;
    auto json = resources.Json(path, &error);
    if (!json) {
      _errors.push_back(error);
      continue;
    }
    if (!json->is_object() || !json->contains("strings") || !(*json)["strings"].is_object()) {
      _errors.push_back({file, "strings", "expected an object of key -> text"});
      continue;
    }
    // The code stands in as the display name when the file gives none; the language is still
    // listed.
    LanguageInfo info{code, code};
    if (auto name = json->find("name"); name != json->end() && name->is_string()) info.name = name->get<std::string>();
    else _errors.push_back({file, "name", "expected the language's own name as text"});
    auto& strings = _strings[code];
    for (auto& [key, text] : (*json)["strings"].items()) {
      if (text.is_string()) strings[key] = text.get<std::string>();
      else _errors.push_back({file, "strings." + key, "expected a text"});
    }
    _languages.push_back(std::move(info));
  }
  for (const JsonError& e : _errors) Log::Error(e.ToString());
  SortLanguages();
}

StringTable::StringTable(std::vector<LanguageInfo> languages,
                         std::map<std::string, std::map<std::string, std::string>> strings)
    : _languages(std::move(languages)), _strings(std::move(strings)) {
  SortLanguages();
}

void StringTable::SortLanguages() {
  std::stable_sort(_languages.begin(), _languages.end(), [](const LanguageInfo& a, const LanguageInfo& b) {
    // Puts the source language first whatever its code; the rest follow by code.
    if ((a.code == kSourceLanguage) != (b.code == kSourceLanguage)) return a.code == kSourceLanguage;
    return a.code < b.code;
  });
}

// An unknown code leaves the current language as it was.
bool StringTable::SetLanguage(const std::string& code) {
  if (!Ships(code)) {
    Log::Warning("language \"" + code + "\" does not ship; keeping \"" + _language.Value() + "\"");
    return false;
  }
  _language.SetValue(code);
  return true;
}

const std::map<std::string, std::string>& StringTable::Strings(const std::string& code) const {
  auto it = _strings.find(code);
  return it == _strings.end() ? kNoStrings : it->second;
}

bool StringTable::Has(const std::string& key) const {
  return Strings(_language.Value()).contains(key) || Strings(kSourceLanguage).contains(key);
}

std::string StringTable::Text(const std::string& key) const {
  for (const std::string& code : {_language.Value(), std::string(kSourceLanguage)}) {
    const auto& strings = Strings(code);
    if (auto it = strings.find(key); it != strings.end()) return it->second;
  }
  // Each missing key is logged once, however often it is asked for.
  if (std::find(_reportedMissing.begin(), _reportedMissing.end(), key) == _reportedMissing.end()) {
    _reportedMissing.push_back(key);
    Log::Error("text \"" + key + "\" is missing from Strings/" + kSourceLanguage + ".json");
  }
  return key;
}

std::string StringTable::Format(const std::string& key, const std::vector<std::string>& args) const {
  return FormatText(Text(key), args);
}

}  // namespace rb
