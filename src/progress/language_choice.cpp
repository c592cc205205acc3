#include "progress/language_choice.h"

#include "platform/scene/string_table.h"
#include "platform/store/key_value_store.h"
#include "progress/game_storage.h"

namespace rb {

namespace {
constexpr const char* kLanguageKey = "Language";
}  // namespace

void BindLanguageChoice(StringTable& table, const std::string& forRun) {
  std::string stored = forRun.empty() ? GameStorage::Store().GetString(kLanguageKey, "") : forRun;
  if (!stored.empty()) table.SetLanguage(stored);
  bool first = true;
  table.bag() += table.Language().Subscribe([first](const std::string& code) mutable {
    // The current value arrives at once; only a switch is the player's choice.
    if (std::exchange(first, false)) return;
    GameStorage::Store().SetString(kLanguageKey, code);
  });
}

}  // namespace rb
