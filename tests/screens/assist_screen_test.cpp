/*
 * Plays the assist settings through the running game: the popup's buttons, the stored values and
 * their effect on time, text and touch buttons. A button press changes a setting, stores it and
 * rewrites its label, while the effect on the scene is taken up in a later frame, so tests step
 * the game before looking at it. Some tests set AssistSettings directly to check the effect
 * without the popup.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/message_broker.h"
#include "flow/fixed_button.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/assist_settings.h"
#include "screens/hud_screens_game.h"
#include "screens/popup_assist.h"
#include "screens/popup_pause.h"
#include "screens/popup_setting.h"

namespace rb {
namespace {

class AssistScreen : public ::testing::Test {
 protected:
  std::string Label(const std::string& button) {
    return g.Find("PopupAssist/Panel/" + button + "/Label").GetComponent<Text>()->text();
  }
  // The fallback -1 is no value a setting stores here, so an unwritten key cannot pass as "off".
  int Stored(const char* key) { return g.game.engine().store().GetInt(key, -1); }
  ScreensGame g;
};

TEST_F(AssistScreen, OpensFromTheSettingsScreenWhichStaysBeneath) {
  MessageBroker::Default().Publish(PopupSetting::Message{});
  ASSERT_TRUE(g.Click("PopupSetting/Panel/Assist"));
  EXPECT_TRUE(g.Get<PopupAssist>().IsShown());
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
  ASSERT_TRUE(g.Click("PopupAssist/Panel/Close"));
  EXPECT_FALSE(g.Get<PopupAssist>().IsShown());
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
}

TEST_F(AssistScreen, EachButtonStepsItsChoiceStoresItAndSaysSo) {
  struct Case {
    const char* button;
    const char* key;
    int stored;
    const char* label;
  };
  // Opened once for all the cases, which therefore build on each other.
  MessageBroker::Default().Publish(PopupAssist::Message{});
  EXPECT_EQ(Label("Speed"), "Game speed: 100%");
  // The order counts: Speed goes from 100 to 75 and then to 50, and the second press on TapToRoll
  // or Rewind undoes the first. Percentages are stored as whole numbers, switches as 0 or 1.
  for (Case c : {Case{"Speed", "AssistSpeed", 75, "Game speed: 75%"}, Case{"Speed", "AssistSpeed", 50, "Game speed: 50%"},
                 Case{"LargeText", "AssistLargeText", 1, "Larger text: On"},
                 Case{"Contrast", "AssistHighContrast", 1, "High contrast: On"},
                 Case{"Calm", "AssistReducedMotion", 1, "Less shake and flashing: On"},
                 Case{"ButtonSize", "AssistButtonSize", 125, "Button size: 125%"},
                 Case{"ButtonOpacity", "AssistButtonOpacity", 200, "Button opacity: 200%"},
                 Case{"TapToRoll", "AssistTapToRoll", 1, "Tap to roll: On"},
                 Case{"TapToRoll", "AssistTapToRoll", 0, "Tap to roll: Off"},
                 Case{"Rewind", "AssistRewind", 1, "Rewind: On"}, Case{"Rewind", "AssistRewind", 0, "Rewind: Off"}}) {
    ASSERT_TRUE(g.Click(std::string("PopupAssist/Panel/") + c.button)) << c.button;
    EXPECT_EQ(Stored(c.key), c.stored) << c.button;
    EXPECT_EQ(Label(c.button), c.label);
  }
}

TEST_F(AssistScreen, SlowMotionHoldsInTheLevelAndThroughAPauseButNotInMenus) {
  AssistSettings::Speed().SetValue(50);
  GameData& data = GameData::Instance();
  // The chosen speed applies only while the current screen is the level, so this is set before
  // stepping. A setting of 50 percent becomes a time factor of 0.5, and the run is marked as
  // assisted.
  data.CurrentScreen = TypeScreen::game_play;
  g.game.Step(2);
  Time& t = g.scene().time();
  EXPECT_EQ(t.speed, 0.5);
  EXPECT_TRUE(data.Assisted);
  MessageBroker::Default().Publish(PopupPause::Message{});
  g.game.Step();
  EXPECT_EQ(t.deltaTime, 0) << "paused";
  ASSERT_TRUE(g.Click("PopupPause/Panel/Resume"));
  g.game.Step();
  // Resuming has to return to half of the fixed test frame; going back to a plain factor of 1
  // would lose the player's choice.
  EXPECT_NEAR(t.deltaTime, Time::kHeadlessFrame * 0.5, 1e-12) << "resumed at the chosen speed";
  data.CurrentScreen = TypeScreen::menu;
  g.game.Step(2);
  EXPECT_EQ(t.speed, 1.0) << "menus run at their own pace";
}

TEST_F(AssistScreen, LargerTextReachesEveryUiText) {
  // The popup is never opened here, so this also shows that the text size reaches screens that are
  // still hidden.
  Text& title = *g.Find("PopupAssist/Panel/Title").GetComponent<Text>();
  float authored = title.fontSize();
  EXPECT_EQ(title.drawnFontSize(), authored);
  AssistSettings::LargeText().SetValue(true);
  g.game.Step();
  EXPECT_FLOAT_EQ(title.drawnFontSize(), authored * AssistSettings::kLargeTextScale);
  // The drawn size is worked out from the authored size. Overwriting that one would make the text
  // grow again with each change.
  EXPECT_EQ(title.fontSize(), authored) << "the authored size stays for the next change";
}

TEST_F(AssistScreen, HoldButtonsTakeTheChosenSizeAndOpacity) {
  GameObject& jump = g.Find("Controls/Jump");
  // A point just outside the authored button, taken before it grows.
  RectTransform* rt = jump.GetComponent<RectTransform>();
  Rect r = rt->rect();
  // 1.3 half-widths from the centre: beyond the authored edge at 1.0, but within the edge at 1.5
  // once the button has grown.
  Vec2 beside{r.center().x + (r.max.x - r.center().x) * 1.3f, r.center().y};
  // Converted to screen pixels while the scale is still the authored one. Done after the change,
  // the same local point would move outwards with the button and miss the grown area.
  Vec2 screen = rt->canvas()->CanvasToScreen(rt->ToCanvas().Apply(beside));
  AssistSettings::ButtonSize().SetValue(150);
  AssistSettings::ButtonOpacity().SetValue(50);
  // One frame for the new size and opacity to reach the button before the touch arrives.
  g.game.Step();
  EXPECT_FLOAT_EQ(jump.transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(jump.transform().localScale().y, 1.5f);
  EXPECT_FLOAT_EQ(jump.GetComponent<Image>()->opacity(), 0.5f);
  // The event is only queued here; the following step delivers it to the button.
  g.game.engine().Feed(InputEvent::Pointer(InputEventKind::PointerDown, screen, InputDevice::Touch, 1));
  g.game.Step();
  EXPECT_TRUE(jump.GetComponent<FixedButton>()->Pressed) << "the bigger button takes touches over its whole area";
}

}  // namespace
}  // namespace rb
