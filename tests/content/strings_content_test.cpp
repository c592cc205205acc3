/*
 * Checks the shipped translations: the languages agree on keys and placeholders, the keys named in
 * the content exist, and the drawn texts fit their widgets. The first checks need only the string
 * table, while the fitting tests load the main scene plus some cell templates and measure with the
 * real font. A text is measured with its own key or, where code fills it in, with the keys and
 * longest arguments listed in a table here. A new widget filled by code needs a row in that table
 * to be measured with its arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/text_key_validation.h"
#include "platform/render/font_cache.h"
#include "platform/scene/resources.h"
#include "platform/scene/string_table.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/headless_game.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// Which of "{0}".."{9}" a text fills in.
std::set<int> Placeholders(const std::string& text) {
  // Puts a marker into one slot at a time, leaves the others empty and looks for the marker in the
  // result. "Level {0}" shows it only for slot 0 and gives {0}. As the result is a set, a
  // translation may reorder or repeat its placeholders.
  std::set<int> out;
  for (int i = 0; i < 10; ++i) {
    std::vector<std::string> args(10, "");
    args[i] = "\x01";
    if (FormatText(text, args).find('\x01') != std::string::npos) out.insert(i);
  }
  return out;
}

class ShippedStrings : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, and the table is built from the resources,
  // so this one has to come first.
  Resources resources{{RB_CONTENT_DIR}};
  StringTable table{resources};
};

// Compares in both directions: each English key must exist in every language, and no language may
// have a key that English lacks.
TEST_F(ShippedStrings, EveryKeyHasATextInEveryLanguageWithTheSamePlaceholders) {
  EXPECT_TRUE(table.errors().empty());
  std::set<std::string> codes;
  for (const LanguageInfo& language : table.Languages()) codes.insert(language.code);
  EXPECT_TRUE(codes.contains("en") && codes.contains("fr") && codes.contains("es"));
  const auto& english = table.Strings("en");
  for (const LanguageInfo& language : table.Languages()) {
    const auto& strings = table.Strings(language.code);
    for (const auto& [key, text] : english) {
      auto it = strings.find(key);
      if (it == strings.end()) {
        ADD_FAILURE() << language.code << ".json lacks \"" << key << "\"";
        // Goes on after a missing key, so one run lists them all and the end iterator is not read
        // below.
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << language.code << ": " << key;
      EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << language.code << ": " << key;
    }
    for (const auto& [key, text] : strings)
      EXPECT_TRUE(english.contains(key)) << language.code << ".json has \"" << key << "\", unknown in English";
  }
}

TEST_F(ShippedStrings, EveryKeyTheContentNamesIsInTheTable) {
  for (const JsonError& e : ValidateTextKeys(table, RB_CONTENT_DIR)) ADD_FAILURE() << e.ToString();
}

// A typo in a key is named with its file and place, so a designer can find it.
TEST(TextKeyValidation, NamesTheFileAndPathOfAnUnknownKey) {
  auto root = fs::temp_directory_path() / "rb_text_key_validation_test";
  // Clears what an interrupted run may have left, since a stray file there could add errors of its
  // own.
  fs::remove_all(root);
  fs::create_directories(root);
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the folder is validated.
  std::ofstream(root / "Sign.json") << R"({"components": [{"type": "DoorLock", "_key": "Door"}],
    "children": [{"components": [{"type": "TextRenderer", "_key": "hint.rolll"}, {"type": "Text", "_key": "play"},
                                 {"type": [3], "_key": "x"}]}]})";
  StringTable table({{"en", "English"}}, {{"en", {{"play", "PLAY"}}}});
  auto errors = ValidateTextKeys(table, root);
  // Only one of the four keys is an error: "play" is in the table, the DoorLock's "Door" is not
  // taken for a text key, and the component whose type is an array is passed over without stopping
  // the check.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].file.find("Sign.json"), std::string::npos);
  EXPECT_EQ(errors[0].path, "children[0].components[0]._key");
  EXPECT_NE(errors[0].message.find("hint.rolll"), std::string::npos);
  fs::remove_all(root);
}

// A text is drawn on one line per "\n" and never wrapped, so each line must fit the
// widget's rect at the reference resolution (where a canvas pixel is a font pixel).
class TextsFit : public ::testing::Test {
 protected:
  // The cells are created next to the main scene so that the search for texts meets them too, and
  // one step runs before anything is measured.
  TextsFit() {
    game.LoadScene("Scenes/Main");
    for (const char* cell : {"Ads/RewardedVideo", "Shop/CellSelectedBall", "Menus/CellWorld", "Menus/CellLevel", "Screens/MyLevelRow"})
      game.Instantiate(cell);
    game.Step();
  }

  static std::string PathOf(const Component& c) {
    std::string path;
    for (const Transform* t = &c.transform(); t; t = t->parent())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
  }
  static bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  }

  // Where a text fails to fit, "" when it fits.
  std::string Misfit(const Text& text, const std::string& shown) {
    // A text without a rect has no box to overflow and counts as fitting.
    auto* rect = text.GetComponent<RectTransform>();
    if (!rect) return "";
    Vec2 size = rect->size();
    // The font is measured in whole pixels, so the size is rounded, while the height check below
    // uses the exact size.
    int pixels = static_cast<int>(std::lround(text.fontSize()));
    // Starts at one because the last line has no line break after it.
    int lines = 1;
    std::string line, out;
    auto check = [&] {
      float width = fonts.Measure(line, font, pixels).x;
      if (width > size.x + 0.5f)
        out += "\"" + line + "\" is " + std::to_string(static_cast<int>(width)) + " px wide in " +
               std::to_string(static_cast<int>(size.x)) + "; ";
    };
    for (char ch : shown) {
      if (ch != '\n') {
        line += ch;
        continue;
      }
      check();
      line.clear();
      ++lines;
    }
    // Measures that last line, which the loop has only collected.
    check();
    // Half a pixel of slack absorbs rounding. Two lines at size 40 need 80 pixels: a rect 79.6
    // high passes, one 79 high does not.
    if (static_cast<float>(lines) * text.fontSize() > size.y + 0.5f) out += std::to_string(lines) + " lines too tall; ";
    return out;
  }

  HeadlessGame game;
  FontCache fonts;
  std::string font = std::string(RB_GENERATED_DIR) + "/Fonts/DejaVuSans.ttf";
};

TEST_F(TextsFit, EveryTextFitsItsWidgetInEveryLanguage) {
  StringTable& table = game.engine().strings();
  std::vector<std::string> skins, worlds;
  for (const auto& [key, text] : table.Strings("en")) {
    // The longer prefix is tested first, because world names also start with "name." and would
    // otherwise land among the skins.
    if (key.starts_with("name.Chapter")) worlds.push_back(key);
    else if (key.starts_with("name.")) skins.push_back(key);
  }
  // Texts the code fills in: the widget, then the keys it may show with the longest
  // arguments (levels stay below 100).
  struct CodeText {
    // Compared with the end of the widget's path, so a row matches wherever its parent hangs in
    // the scene.
    std::string widget;
    std::vector<std::string> keys;
    std::vector<std::string> args;
  };
  const std::vector<CodeText> fromCode = {
      {"MenuWorldPopup/Panel/PlayLockBtn/Label", {"worlds.unlockStage", "worlds.comingSoon"}, {"99"}},
      {"MenuWorldPopup/Panel/GroupPlay/LevelBtn/Label", {"worlds.levelNumber"}, {"99"}},
      {"MenuWorldPopup/Panel/Title", worlds, {}},
      {"MenuLevelPopup/Panel/Title", worlds, {}},
      {"CellWorld/Card/Banner/Name", worlds, {}},
      {"CellSelectedBall/Name", skins, {}},
      {"Items/Life/Name", {"name.Extra Life"}, {}},
      {"Items/Magnet/Name", {"name.Magnet"}, {}},
      {"RewardedVideo/Screen/Countdown", {"video.rewardIn", "video.rewardEarned"}, {"30"}},
      {"MyLevelRow/Mark", {"mylevels.proven", "mylevels.unproven", "mylevels.refused"}, {}},
      {"PopupWin/Panel/BestTime", {"win.bestTime", "win.bestTimeAssisted"}, {"59:59"}},
      {"CellLevel/BestTime", {"levels.bestAssisted"}, {"59:59"}},
      {"PopupAssist/Panel/Speed/Label", {"assist.speed"}, {"100"}},
      {"PopupAssist/Panel/LargeText/Label", {"assist.largeTextOn", "assist.largeTextOff"}, {}},
      {"PopupAssist/Panel/Contrast/Label", {"assist.contrastOn", "assist.contrastOff"}, {}},
      {"PopupAssist/Panel/Calm/Label", {"assist.calmOn", "assist.calmOff"}, {}},
      {"PopupAssist/Panel/ButtonSize/Label", {"assist.buttonSize"}, {"150"}},
      {"PopupAssist/Panel/ButtonOpacity/Label", {"assist.buttonOpacity"}, {"200"}},
      {"PopupAssist/Panel/TapToRoll/Label", {"assist.tapToRollOn", "assist.tapToRollOff"}, {}},
      {"PopupAssist/Panel/Rewind/Label", {"assist.rewindOn", "assist.rewindOff"}, {}},
      {"PopupControls/Panel/Status", {"controls.hint"}, {}},
  };
  int measured = 0;
  for (Text* text : game.scene().FindAll<Text>()) {
    std::string path = PathOf(*text);
    if (path.find("CheatPanel") != std::string::npos) continue;  // the developers' panel
    std::vector<std::pair<std::string, std::vector<std::string>>> shows;
    // A text may match a row here and have a key of its own; the row then wins, because it knows
    // the arguments.
    for (const CodeText& code : fromCode)
      if (EndsWith(path, code.widget))
        for (const std::string& key : code.keys) shows.push_back({key, code.args});
    // A key set by the code (its arguments unknown here) is measured from the table above.
    if (shows.empty() && !text->key().empty()) shows.push_back({text->key(), {}});
    // Entries of the language list show a language's own name, which is not a table key, so each
    // such label is measured with every name.
    if (EndsWith(path, "/Label") && path.find("/List/") != std::string::npos) {
      for (const LanguageInfo& language : table.Languages()) EXPECT_EQ(Misfit(*text, language.name), "") << path;
    }
    for (const LanguageInfo& language : table.Languages()) {
      // Format() takes no language, so the current one has to be switched before the texts are
      // asked for.
      table.SetLanguage(language.code);
      for (const auto& [key, args] : shows) {
        ++measured;
        EXPECT_EQ(Misfit(*text, table.Format(key, args)), "") << language.code << " " << path << " (" << key << ")";
      }
    }
  }
  table.SetLanguage("en");
  // Guards against passing with little measured, as would happen if the scene stayed empty or the
  // widget paths changed.
  EXPECT_GT(measured, 200);
}

// A hint word sits beside the sign's pictogram: 2 world units are left for it.
TEST_F(TextsFit, HintWordsFitBesideTheirPictogram) {
  StringTable& table = game.engine().strings();
  constexpr float kFontSize = 0.5f, kRoom = 2.0f;
  constexpr int kPixels = 100;
  for (const LanguageInfo& language : table.Languages())
    for (const auto& [key, text] : table.Strings(language.code))
      if (key.starts_with("hint.")) {
        // Measured at 100 pixels and scaled to the world size: 380 pixels give 380 * 0.5 / 100 =
        // 1.9 units and fit, 420 give 2.1 and do not.
        EXPECT_LE(fonts.Measure(text, font, kPixels).x * kFontSize / kPixels, kRoom) << language.code << " " << key;
      }
}

}  // namespace
}  // namespace rb
