/*
 * Keeps the assist settings as stored values that are created on first use and handed out as
 * reactive properties. Each accessor pairs one slot of a shared static struct with its store key;
 * Flag and Choice fill an empty slot, and Choice also checks the loaded number against the offered
 * list. The scale functions read through the same accessors, so they follow a changed setting at
 * their next call.
 */
#include "progress/assist_settings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/base/log.h"
#include "progress/stored_value.h"

namespace rb {

namespace {

// Empty slots mark settings not yet asked for, which also lets ResetForTests return to that state.
struct Slots {
  std::optional<StoredValue<int>> speed;
  std::optional<StoredValue<bool>> largeText;
  std::optional<StoredValue<bool>> highContrast;
  std::optional<StoredValue<bool>> reducedMotion;
  std::optional<StoredValue<int>> buttonSize;
  std::optional<StoredValue<int>> buttonOpacity;
  std::optional<StoredValue<bool>> tapToRoll;
  std::optional<StoredValue<bool>> rewind;
};

// A function-local static is built on the first call, so callers do not depend on the
// initialisation order of globals.
Slots& All() {
  static Slots slots;
  return slots;
}

BoolReactiveProperty& Flag(std::optional<StoredValue<bool>>& slot, const char* key) {
  // Every flag defaults to false. The key matters only while the slot is empty; later calls return
  // the same property.
  if (!slot) slot.emplace(key, false);
  return slot->Property();
}

// The first choice is the default.
IntReactiveProperty& Choice(std::optional<StoredValue<int>>& slot, const char* key, const std::vector<int>& choices) {
  // The check runs only when the slot is filled, so code that sets the property later must pass an
  // offered value. A stored speed of 60 is not in {100, 75, 50} and becomes 100.
  if (!slot) {
    slot.emplace(key, choices.front());
    int stored = slot->Property().Value();
    if (std::find(choices.begin(), choices.end(), stored) == choices.end()) {
      Log::Warning(std::string("The saved value ") + std::to_string(stored) + " of \"" + key +
                   "\" is not one of the offered choices; using " + std::to_string(choices.front()));
      slot->Property().SetValue(choices.front());
    }
  }
  return slot->Property();
}

}  // namespace

const std::vector<int>& AssistSettings::SpeedChoices() {
  static const std::vector<int> choices = {100, 75, 50};
  return choices;
}

const std::vector<int>& AssistSettings::ButtonSizeChoices() {
  static const std::vector<int> choices = {100, 125, 150};
  return choices;
}

const std::vector<int>& AssistSettings::ButtonOpacityChoices() {
  // This is the stepping order, not a sorted one: NextChoice goes 100, 200, 300, 50 and back to
  // 100. The default has to stay first.
  static const std::vector<int> choices = {100, 200, 300, 50};
  return choices;
}

IntReactiveProperty& AssistSettings::Speed() { return Choice(All().speed, "AssistSpeed", SpeedChoices()); }
BoolReactiveProperty& AssistSettings::LargeText() { return Flag(All().largeText, "AssistLargeText"); }
BoolReactiveProperty& AssistSettings::HighContrast() { return Flag(All().highContrast, "AssistHighContrast"); }
BoolReactiveProperty& AssistSettings::ReducedMotion() { return Flag(All().reducedMotion, "AssistReducedMotion"); }
IntReactiveProperty& AssistSettings::ButtonSize() {
  return Choice(All().buttonSize, "AssistButtonSize", ButtonSizeChoices());
}
IntReactiveProperty& AssistSettings::ButtonOpacity() {
  return Choice(All().buttonOpacity, "AssistButtonOpacity", ButtonOpacityChoices());
}
BoolReactiveProperty& AssistSettings::TapToRoll() { return Flag(All().tapToRoll, "AssistTapToRoll"); }
BoolReactiveProperty& AssistSettings::Rewind() { return Flag(All().rewind, "AssistRewind"); }

int AssistSettings::NextChoice(const std::vector<int>& choices, int value) {
  auto at = std::find(choices.begin(), choices.end(), value);
  // The increment runs only when the value was found, because || stops at the first true operand
  // and end() must not be advanced. In {100, 125, 150}, 125 gives 150, while 150 and an unknown
  // 110 both give 100.
  if (at == choices.end() || ++at == choices.end()) return choices.front();
  return *at;
}

// Dividing by 100.0 keeps the fraction: 75 gives 0.75, where integer division would give 0.
double AssistSettings::SpeedScale() { return Speed().Value() / 100.0; }

float AssistSettings::TextScale() { return LargeText().Value() ? kLargeTextScale : 1.0f; }

// References obtained from the accessors earlier dangle after this and must be fetched again. A
// slot added to Slots needs its reset here as well.
void AssistSettings::ResetForTests() {
  Slots& s = All();
  s.speed.reset();
  s.largeText.reset();
  s.highContrast.reset();
  s.reducedMotion.reset();
  s.rewind.reset();
  s.buttonSize.reset();
  s.buttonOpacity.reset();
  s.tapToRoll.reset();
}

}  // namespace rb
