/*
 * Rebinds keys and pad buttons on lists of control bindings and checks both the outcome and the
 * refusal text, then sends a changed list through JSON and back. A list starts from
 * DefaultControlBindings(), is changed in place by the remap calls and is searched by name with a
 * small lookup helper. Malformed or conflicting JSON has to leave the defaults standing and report
 * one error.
 */
#include "platform/input/control_remap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rb {
namespace {

// The result refers into the list passed in, so a temporary list may be used only within the same
// expression.
const ControlBinding& Named(const std::vector<ControlBinding>& bindings, const std::string& name) {
  for (const auto& b : bindings)
    if (b.name == name) return b;
  // Static, so the reference stays valid after the return when no name matches.
  static ControlBinding none;
  return none;
}

TEST(ControlRemap, AKeyGoesToOneControlOnly) {
  struct Case {
    std::string control;
    Key key;
    bool done;
    std::string refusal;
  } cases[] = {
      {"jump", Key::K, true, ""},
      {"left", Key::W, false, "W is already used for jump"},
      {"use", Key::Escape, false, "Escape always closes the menus"},
      {"dance", Key::K, false, "no control named \"dance\""},
      {"left", Key::Left, true, ""},  // its own key again
      {"pause", Key::Tab, true, ""},
  };
  for (const auto& c : cases) {
    // A fresh list per case keeps an earlier remap out of the later ones; otherwise K would
    // already belong to jump when "dance" asks for it.
    auto bindings = DefaultControlBindings();
    RemapResult r = RemapKey(bindings, c.control, c.key);
    EXPECT_EQ(r.done, c.done) << c.control << " " << KeyName(c.key);
    EXPECT_EQ(r.refusal, c.refusal);
    // For pause the new key replaces the others but Escape stays behind it, giving {Tab, Escape}.
    // Other controls end up with the new key alone. A refused remap is checked by left still
    // having its default keys.
    if (c.done && c.control == "pause") EXPECT_EQ(Named(bindings, "pause").keys, (std::vector<Key>{c.key, Key::Escape}));
    else if (c.done) EXPECT_EQ(Named(bindings, c.control).keys, std::vector<Key>{c.key});
    else EXPECT_EQ(Named(bindings, "left").keys, Named(DefaultControlBindings(), "left").keys);
  }
}

TEST(ControlRemap, PadButtonsRefuseConflictsAndKeepTheStick) {
  auto bindings = DefaultControlBindings();
  EXPECT_EQ(RemapPadButton(bindings, "jump", PadButton::Y).refusal, "Y is already used for magnet");
  ASSERT_TRUE(RemapPadButton(bindings, "left", PadButton::LeftShoulder).done);
  EXPECT_EQ(Named(bindings, "left").padButtons, std::vector<PadButton>{PadButton::LeftShoulder});
  EXPECT_EQ(Named(bindings, "left").stick, StickDirection::Left);
  EXPECT_EQ(DescribePadButtons(Named(bindings, "left")), "LeftShoulder");
  EXPECT_EQ(DescribeKeys(Named(bindings, "jump")), "Space / W / Up");
}

TEST(ControlRemap, StoredBindingsRoundTripAndBadEntriesKeepTheirDefaults) {
  auto bindings = DefaultControlBindings();
  ASSERT_TRUE(RemapKey(bindings, "jump", Key::K).done);
  ASSERT_TRUE(RemapPadButton(bindings, "use", PadButton::RightShoulder).done);
  std::vector<std::string> errors;
  // The second argument supplies the bindings that bad entries fall back to; a clean round trip
  // reports no error.
  auto back = BindingsFromJson(BindingsToJson(bindings), DefaultControlBindings(), errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Named(back, "jump").keys, std::vector<Key>{Key::K});
  EXPECT_EQ(Named(back, "use").padButtons, std::vector<PadButton>{PadButton::RightShoulder});

  struct Case {
    std::string json;
    std::string error;
  } cases[] = {
      {"not json", "not a JSON object of controls; the default keys are used"},
      {R"({"jump": {"keys": ["Kay"]}})", "jump.keys[0]: unknown name \"Kay\"; the default is kept"},
      {R"({"jump": {"pad": "A"}})", "jump.pad: expected a list of names; the default is kept"},
      {R"({"jump": 3})", "jump: expected an object with \"keys\" and \"pad\"; the default is kept"},
      {R"({"jump": {"keys": ["M"]}})", "jump and magnet share a key or button; both use their defaults"},
  };
  for (const auto& c : cases) {
    // Cleared so that the count of one below belongs to this case alone.
    errors.clear();
    auto read = BindingsFromJson(c.json, DefaultControlBindings(), errors);
    ASSERT_EQ(errors.size(), 1u) << c.json;
    EXPECT_EQ(errors[0], c.error);
    // Both controls are checked because of the last case: jump asks for M, which magnet has by
    // default, and neither may win.
    EXPECT_EQ(Named(read, "magnet").keys, std::vector<Key>{Key::M});
    EXPECT_EQ(Named(read, "jump").keys, Named(DefaultControlBindings(), "jump").keys);
  }
}

}  // namespace
}  // namespace rb
