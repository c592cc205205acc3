/*
 * Holds two stored booleans in function-local slots and builds each one on its first request,
 * through a helper both accessors share.
 */
#include "sound/sound_switches.h"

#include <optional>

#include "progress/stored_value.h"

namespace rb {

namespace {

std::optional<StoredValue<bool>>& SoundSlot() {
  static std::optional<StoredValue<bool>> slot;
  return slot;
}

std::optional<StoredValue<bool>>& MusicSlot() {
  static std::optional<StoredValue<bool>> slot;
  return slot;
}

BoolReactiveProperty& Made(std::optional<StoredValue<bool>>& slot, const char* key) {
  // A filled slot is reused, so callers share one property until a reset.
  if (!slot) slot.emplace(key, true);
  return slot->Property();
}

}  // namespace

BoolReactiveProperty& SoundSwitches::Sound() { return Made(SoundSlot(), "Sound"); }

BoolReactiveProperty& SoundSwitches::Music() { return Made(MusicSlot(), "Music"); }

void SoundSwitches::ResetForTests() {
  SoundSlot().reset();
  MusicSlot().reset();
}

}  // namespace rb
