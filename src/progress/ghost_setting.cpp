/*
 * Builds the "Ghost" setting on first access and keeps it in one process-wide slot.
 */
#include "progress/ghost_setting.h"

#include <optional>

#include "progress/stored_value.h"

namespace rb {

namespace {
std::optional<StoredValue<bool>>& Slot() {
  static std::optional<StoredValue<bool>> slot;
  return slot;
}
}  // namespace

BoolReactiveProperty& GhostSetting() {
  if (!Slot()) Slot().emplace("Ghost", true);
  return Slot()->Property();
}

// Destroys the property, so references GhostSetting returned earlier dangle.
void ResetGhostSettingForTests() { Slot().reset(); }

}  // namespace rb
