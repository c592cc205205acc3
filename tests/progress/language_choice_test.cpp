/*
 * Checks how the chosen language passes between the store and a string table. Each StringTable
 * stands for one run of the game: binding applies the stored choice, and a later SetLanguage
 * writes the new one. A fallback or a language given for one run leaves the stored value alone.
 */
#include "progress/language_choice.h"

#include <gtest/gtest.h>

#include "platform/scene/string_table.h"
#include "platform/store/memory_store.h"
#include "progress/game_storage.h"

namespace rb {
namespace {

StringTable Shipped() {
  return StringTable({{"en", "English"}, {"fr", "Français"}, {"es", "Español"}},
                     {{"en", {{"play", "PLAY"}}}, {"fr", {{"play", "JOUER"}}}, {"es", {{"play", "JUGAR"}}}});
}

class LanguageChoice : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so the store exists when it is bound;
  // the destructor body resets the binding before the store goes.
  LanguageChoice() { GameStorage::BindStore(&store); }
  ~LanguageChoice() override { GameStorage::ResetForTests(); }
  MemoryStore store;
};

TEST_F(LanguageChoice, ASwitchIsStoredAndTheNextStartSpeaksIt) {
  {
    StringTable table = Shipped();
    BindLanguageChoice(table);
    EXPECT_EQ(table.Language().Value(), "en");
    EXPECT_FALSE(store.HasKey("Language"));  // nothing chosen yet, nothing written
    table.SetLanguage("es");
    EXPECT_EQ(store.GetString("Language", ""), "es");
  }
  // A second table over the same store plays the next start of the game.
  StringTable next = Shipped();
  BindLanguageChoice(next);
  EXPECT_EQ(next.Text("play"), "JUGAR");
}

TEST_F(LanguageChoice, AStoredLanguageThatNoLongerShipsStartsInEnglishAndIsKept) {
  store.SetString("Language", "de");
  StringTable table = Shipped();
  BindLanguageChoice(table);
  EXPECT_EQ(table.Language().Value(), "en");
  // Falling back to English is not a choice, so "de" stays stored.
  EXPECT_EQ(store.GetString("Language", ""), "de");
}

TEST_F(LanguageChoice, ALanguageForOneRunIsNotStored) {
  store.SetString("Language", "es");
  StringTable table = Shipped();
  BindLanguageChoice(table, "fr");
  EXPECT_EQ(table.Language().Value(), "fr");
  EXPECT_EQ(store.GetString("Language", ""), "es");
}

}  // namespace
}  // namespace rb
