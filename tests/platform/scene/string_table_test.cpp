/*
 * Checks how FormatText fills placeholders and how StringTable picks a language, falls back on
 * missing keys and loads from the Strings folder. Two tests share a small table of French and
 * English built in memory. The last one writes JSON files to a temporary folder and loads them
 * through Resources.
 */
#include "platform/scene/string_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/resources.h"

namespace rb {
namespace {

// French is listed first and lacks "only.en", so the language order and the fallback to English
// both have something to show.
StringTable TwoLanguages() {
  return StringTable({{"fr", "Français"}, {"en", "English"}},
                     {{"en", {{"play", "PLAY"}, {"level", "Level {0}"}, {"only.en", "Shop"}}},
                      {"fr", {{"play", "JOUER"}, {"level", "Niveau {0}"}}}});
}

TEST(FormatText, FillsNumberedPlaceholders) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {"Level {0}", {"7"}, "Level 7"},
      {"{1} of {0}", {"3", "45"}, "45 of 3"},
      {"{0}{0}", {"ab"}, "abab"},
      {"Level {1}", {"7"}, "Level {1}"},  // no such argument: left as written
      {"{x} {} {", {"7"}, "{x} {} {"},
      {"{99999999999999}", {"7"}, "{99999999999999}"},
  };
  // A brace group that matches no given argument stays in the output: with the single argument
  // "7", {1} and {99999999999999} come back unchanged.
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format;
}

TEST(StringTable, ListsEnglishFirstAndSwitchesOnlyToShippedLanguages) {
  StringTable table = TwoLanguages();
  ASSERT_EQ(table.Languages().size(), 2u);
  EXPECT_EQ(table.Languages()[0].code, "en");
  EXPECT_EQ(table.Languages()[1].name, "Français");
  std::vector<std::string> heard;
  Subscription sub = table.Language().Subscribe([&](const std::string& code) { heard.push_back(code); });
  EXPECT_TRUE(table.SetLanguage("fr"));
  EXPECT_FALSE(table.SetLanguage("de"));
  EXPECT_EQ(table.Language().Value(), "fr");
  // Subscribing delivers the current "en" at once; the refused "de" adds nothing after "fr".
  EXPECT_EQ(heard, (std::vector<std::string>{"en", "fr"}));
}

TEST(StringTable, FallsBackToEnglishThenToTheKey) {
  StringTable table = TwoLanguages();
  table.SetLanguage("fr");
  EXPECT_EQ(table.Format("level", {"3"}), "Niveau 3");
  EXPECT_EQ(table.Text("only.en"), "Shop");
  EXPECT_TRUE(table.Has("only.en"));
  EXPECT_FALSE(table.Has("missing"));
  EXPECT_EQ(table.Text("missing"), "missing");
}

// A broken language file is named in an error and left out; the others still ship.
TEST(StringTable, LeavesOutABrokenLanguageFileAndNamesIt) {
  auto root = std::filesystem::temp_directory_path() / "rb_string_table_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Strings");
  // An entry that is not text costs only itself: English still ships with "play", and the error
  // names strings.bad.
  std::ofstream(root / "Strings/en.json") << R"({"name": "English", "strings": {"play": "PLAY", "bad": 3}})";
  // Cut off in mid-object, so it does not parse; es.json below does parse, but holds a list under
  // strings.
  std::ofstream(root / "Strings/fr.json") << R"({"name": "Français", "strings": {"play": )";
  std::ofstream(root / "Strings/es.json") << R"({"name": "Español", "strings": ["JUGAR"]})";
  Resources resources({root});
  StringTable table(resources);
  ASSERT_EQ(table.Languages().size(), 1u);
  EXPECT_EQ(table.Text("play"), "PLAY");
  std::string all;
  for (const JsonError& e : table.errors()) all += e.ToString() + "\n";
  EXPECT_NE(all.find("fr.json"), std::string::npos) << all;
  EXPECT_NE(all.find("es.json: strings"), std::string::npos) << all;
  EXPECT_NE(all.find("strings.bad"), std::string::npos) << all;
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace rb
