/*
 * Looks up the scene's string table on each call and falls back to an empty result when there is
 * none, so scenes without a table can use the same code.
 */
#include "platform/scene/keyed_text.h"

#include "platform/scene/scene.h"
#include "platform/scene/string_table.h"

namespace rb {

std::optional<std::string> KeyedText(const Scene& scene, const std::string& key, const std::vector<std::string>& args) {
  if (key.empty()) return std::nullopt;
  StringTable* table = scene.Service<StringTable>();
  if (!table) return std::nullopt;
  return table->Format(key, args);
}

bool HasKeyedText(const Scene& scene, const std::string& key) {
  StringTable* table = scene.Service<StringTable>();
  return table && table->Has(key);
}

Subscription FollowLanguage(const Scene& scene, std::function<void()> apply) {
  StringTable* table = scene.Service<StringTable>();
  if (!table) return {};
  // The value passed on a language change is dropped because apply takes no argument.
  return table->Language().Subscribe([apply = std::move(apply)](const std::string&) { apply(); });
}

}  // namespace rb
