/*
 * Keeps settings as JSON values in two maps, one filled from a file and one from command-line
 * pairs and Set calls. The getters look a key up through Find, which asks the overrides first, and
 * convert what they find; a value that does not fit goes through WarnUnreadable and gives way to
 * the caller's default. Listings go through Merged, which applies the same priority to whole maps.
 * Messages and listings that could show a value ask IsSecretKey first.
 */
#include "platform/base/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/json_io.h"
#include "platform/base/log.h"
#include "platform/base/number_chars.h"

namespace rb {
namespace {

// Works byte by byte; the lambda takes unsigned char because std::tolower is undefined for
// negative char values.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Succeeds only if the number fills the whole trimmed text: "12px" stops at the p and fails. It
// serves doubles as well as ints. A leading plus is removed first because from_chars does not
// accept one, so " +5 " reads as 5. Use out only after true, since a partial match may already
// have written to it.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
  text = Trim(text);
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  auto result = ParseChars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Parse errors quote the text they stopped at, which may be a secret value.
std::string WithoutQuotedText(std::string message) {
  // Everything from the marker on is dropped, and a message without it passes unchanged.
  if (auto cut = message.find("; last read"); cut != std::string::npos) message.erase(cut);
  return message;
}

}  // namespace

bool Settings::IsSecretKey(std::string_view key) {
  std::string lower = Lower(key);
  // The words match anywhere in the key, so "ApiToken" is secret and so is "keyboardLayout". A new
  // kind of secret whose name holds none of these words must be added here, or its value will show
  // in warnings and listings.
  for (const char* word : {"key", "token", "secret", "password", "passwd", "credential", "auth"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

bool Settings::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  // The error_code overload reports trouble without throwing, and a path that cannot be examined
  // counts as missing.
  if (!std::filesystem::exists(file, ec)) return true;
  auto fail = [&](const std::string& message) {
    std::string text = file.string() + ": " + message;
    Log::Error(text + "; using the default settings");
    if (error) *error = text;
    return false;
  };
  JsonError readError;
  auto parsed = ReadJsonFile(file, &readError);
  if (!parsed) return fail(WithoutQuotedText(readError.message));
  if (!parsed->is_object()) return fail("expected an object of settings, got " + JsonTypeName(*parsed));

  // Values gather in a separate map and replace _file only at the end, so a failed load leaves
  // earlier file values in place. A second successful load replaces the first instead of merging
  // with it.
  std::map<std::string, nlohmann::json> loaded;
  for (const auto& [key, value] : parsed->items()) {
    if (value.is_object() || value.is_array() || value.is_null()) {
      // One unusable entry costs only itself, and the warning names its type but not its contents.
      Log::Warning(file.string() + ": " + key + ": expected a text, number or boolean, got " +
                   JsonTypeName(value) + "; ignored");
      continue;
    }
    loaded[key] = value;
  }
  _file = std::move(loaded);
  return true;
}

bool Settings::ApplySetArgument(std::string_view pair, std::string* error) {
  auto eq = pair.find('=');
  std::string_view key = eq == std::string_view::npos ? pair : pair.substr(0, eq);
  key = Trim(key);
  if (eq == std::string_view::npos || key.empty()) {
    // Only the key part is echoed: the value may be a secret.
    if (error) *error = "--set expects key=value, got \"" + std::string(key) + "\" without " + (key.empty() ? "a key" : "'='");
    return false;
  }
  // Only the first '=' splits the pair, so "url=a?b=c" gives the value "a?b=c". The key is trimmed
  // but the value keeps its spaces. It is stored as text even when it looks like a number; the
  // typed getters parse it later.
  _overrides[std::string(key)] = std::string(pair.substr(eq + 1));
  return true;
}

bool Settings::ApplyCommandLine(const std::vector<std::string>& args, std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--set") {
      if (i + 1 >= args.size()) {
        if (error) *error = "--set expects key=value after it";
        return false;
      }
      // The increment consumes the following argument as the pair, whatever it looks like. Pairs
      // applied before a malformed one stay applied, and a later pair for the same key wins.
      if (!ApplySetArgument(args[++i], error)) return false;
    } else if (arg.rfind("--set=", 0) == 0) {
      if (!ApplySetArgument(std::string_view(arg).substr(6), error)) return false;
    }
  }
  return true;
}

// The pointer leads into one of the maps, so use it before a Set or LoadFile call can change or
// remove the value.
const nlohmann::json* Settings::Find(const std::string& key) const {
  if (auto it = _overrides.find(key); it != _overrides.end()) return &it->second;
  if (auto it = _file.find(key); it != _file.end()) return &it->second;
  return nullptr;
}

// The key must exist, since Find's result is dereferenced unchecked; the getters call this only
// after finding a value.
void Settings::WarnUnreadable(const std::string& key, const char* expected) const {
  Log::Warning("setting " + key + ": expected " + expected + ", got " + JsonTypeName(*Find(key)) +
               (IsSecretKey(key) ? "" : " (" + Find(key)->dump() + ")") + "; using the default");
}

bool Settings::Has(const std::string& key) const { return Find(key) != nullptr; }

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  if (value->is_string()) return value->get<std::string>();
  // A number or switch in the file still reads as the text it was written as.
  return value->dump();
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  if (value->is_number_integer()) {
    auto v = value->get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  } else if (value->is_number_unsigned()) {
    auto v = value->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
  } else if (value->is_number_float()) {
    double v = value->get<double>();
    // A float counts as whole when it has no fraction: 3.0 gives 3, while 3.5 falls through to the
    // warning. The range test comes before the cast because converting a double that int cannot
    // hold is undefined.
    if (std::floor(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      return static_cast<int>(v);
    }
  } else if (value->is_string()) {
    int v = 0;
    if (ParseWhole(value->get_ref<const std::string&>(), v)) return v;
  }
  WarnUnreadable(key, "a whole number");
  return defaultValue;
}

double Settings::GetDouble(const std::string& key, double defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  if (value->is_number()) return value->get<double>();
  if (value->is_string()) {
    double v = 0;
    // Number parsing accepts texts such as "inf" and "nan", so the finite check turns them into
    // the default.
    if (ParseWhole(value->get_ref<const std::string&>(), v) && std::isfinite(v)) return v;
  }
  WarnUnreadable(key, "a number");
  return defaultValue;
}

bool Settings::GetBool(const std::string& key, bool defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value) return defaultValue;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_number_integer() || value->is_number_unsigned()) {
    auto v = value->get<std::int64_t>();
    // Numbers other than 0 and 1 are not taken as true; a 2 leads to the warning and the default.
    if (v == 0 || v == 1) return v == 1;
  }
  if (value->is_string()) {
    std::string text = Lower(Trim(value->get_ref<const std::string&>()));
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off") return false;
  }
  WarnUnreadable(key, "true or false");
  return defaultValue;
}

// Each overload keeps its value's JSON type, which the getters later test: after Set(key, true),
// GetInt warns and returns its default. The const char* overload in the header keeps a string
// literal from converting to bool.
void Settings::Set(const std::string& key, const std::string& value) { _overrides[key] = value; }
void Settings::Set(const std::string& key, int value) { _overrides[key] = value; }
void Settings::Set(const std::string& key, double value) { _overrides[key] = value; }
void Settings::Set(const std::string& key, bool value) { _overrides[key] = value; }

std::string Settings::Describe() const {
  std::string out;
  // Lines come out in key order, and text values keep their JSON quotes.
  for (const auto& [key, value] : Merged())
    out += key + " = " + (IsSecretKey(key) ? std::string("(hidden)") : value->dump()) + "\n";
  return out;
}

std::map<std::string, nlohmann::json> Settings::PublicValues() const {
  std::map<std::string, nlohmann::json> out;
  for (const auto& [key, value] : Merged())
    if (!IsSecretKey(key)) out[key] = *value;
  return out;
}

// The file goes in first so that overrides replace its entries for the same key. The pointers
// refer to the values in both maps without copying them, so the result must not outlive a change
// to either; PublicValues copies what it returns.
std::map<std::string, const nlohmann::json*> Settings::Merged() const {
  std::map<std::string, const nlohmann::json*> merged;
  for (const auto& [key, value] : _file) merged[key] = &value;
  for (const auto& [key, value] : _overrides) merged[key] = &value;
  return merged;
}

}  // namespace rb
