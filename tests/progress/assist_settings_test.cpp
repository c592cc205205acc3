/*
 * Checks that the assist settings survive a restart, start at neutral defaults, repair stored
 * values that aren't valid choices, and cycle through their options. Settings are changed through
 * their reactive properties and compared with the integers in GameStorage's store. Dropping the
 * in-memory settings while keeping the store stands in for a restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/game_data.h"
#include "platform/store/key_value_store.h"
#include "progress/assist_settings.h"
#include "progress/game_storage.h"

namespace rb {
namespace {

// Resets before and after each test, so nothing stored earlier leaks in and nothing changed here
// leaks out to other tests.
class AssistSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameData::ResetForTests(); }
  void TearDown() override { GameData::ResetForTests(); }
};

// Gives flags and integer settings one shape, with a flag read as 0 or 1, so a single loop can
// check both kinds.
struct Choice {
  const char* key;
  std::function<int()> read;
  std::function<void()> change;
  int changed;
};

TEST_F(AssistSettingsTest, EveryChoiceIsStoredAndReadBackAfterARestart) {
  // The lambdas keep the accessor function, not the property it returns, so a read after the reset
  // fetches the property afresh instead of using a stale reference.
  auto flag = [](const char* key, BoolReactiveProperty& (*p)()) {
    return Choice{key, [p] { return p().Value() ? 1 : 0; }, [p] { p().SetValue(true); }, 1};
  };
  auto pick = [](const char* key, IntReactiveProperty& (*p)(), int value) {
    return Choice{key, [p] { return p().Value(); }, [p, value] { p().SetValue(value); }, value};
  };
  std::vector<Choice> choices = {pick("AssistSpeed", &AssistSettings::Speed, 50),
                                 flag("AssistLargeText", &AssistSettings::LargeText),
                                 flag("AssistHighContrast", &AssistSettings::HighContrast),
                                 flag("AssistReducedMotion", &AssistSettings::ReducedMotion),
                                 pick("AssistButtonSize", &AssistSettings::ButtonSize, 150),
                                 pick("AssistButtonOpacity", &AssistSettings::ButtonOpacity, 300),
                                 flag("AssistTapToRoll", &AssistSettings::TapToRoll),
                                 flag("AssistRewind", &AssistSettings::Rewind)};
  for (const Choice& c : choices) {
    c.change();
    // The fallback of -1 matches no expected value, so a missing key can't pass as stored.
    EXPECT_EQ(GameStorage::Store().GetInt(c.key, -1), c.changed) << c.key;
  }
  AssistSettings::ResetForTests();  // a restart: the store stays
  for (const Choice& c : choices) EXPECT_EQ(c.read(), c.changed) << c.key;
}

TEST_F(AssistSettingsTest, AFreshInstallPlaysAsAuthored) {
  EXPECT_EQ(AssistSettings::SpeedScale(), 1.0);
  EXPECT_EQ(AssistSettings::TextScale(), 1.0f);
  EXPECT_EQ(AssistSettings::ButtonSize().Value(), 100);
  EXPECT_EQ(AssistSettings::ButtonOpacity().Value(), 100);
  EXPECT_FALSE(AssistSettings::TapToRoll().Value());
  EXPECT_FALSE(AssistSettings::Rewind().Value());
}

TEST_F(AssistSettingsTest, AStoredValueThatIsNoChoiceReadsAsTheDefault) {
  // Written straight to the store before the settings are first read in this test, as a damaged
  // save would be found at startup.
  GameStorage::Store().SetInt("AssistSpeed", 1);
  GameStorage::Store().SetInt("AssistButtonOpacity", 0);
  EXPECT_EQ(AssistSettings::Speed().Value(), 100) << "a damaged save must not slow the game to a crawl";
  EXPECT_EQ(AssistSettings::ButtonOpacity().Value(), 100) << "nor hide the buttons";
  // Must follow the read above, since reading the setting is what replaces the stored 1 with 100.
  EXPECT_EQ(GameStorage::Store().GetInt("AssistSpeed", -1), 100) << "the repair is stored";
}

// The choices run 100, 75, 50 and then back to 100. 33 is not among them, so it leads to the first
// choice.
TEST_F(AssistSettingsTest, NextChoiceWrapsRoundAndStartsOverFromAnUnknownValue) {
  const auto& speeds = AssistSettings::SpeedChoices();
  EXPECT_EQ(AssistSettings::NextChoice(speeds, 100), 75);
  EXPECT_EQ(AssistSettings::NextChoice(speeds, 75), 50);
  EXPECT_EQ(AssistSettings::NextChoice(speeds, 50), 100);
  EXPECT_EQ(AssistSettings::NextChoice(speeds, 33), 100);
}

}  // namespace
}  // namespace rb
