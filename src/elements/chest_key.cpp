/*
 * Opens once, releasing its objects and then swapping `trans[0]` for `trans[1]`; either may be
 * absent.
 */
#include "elements/chest_key.h"

namespace rb {

void ChestKey::Open() {
  if (_isOpen) return;
  _isOpen = true;
  InstantiateObject();
  if (!trans.empty())
    if (GameObject* closed = trans[0].Get()) closed->SetActive(false);
  if (trans.size() > 1)
    if (GameObject* open = trans[1].Get()) open->SetActive(true);
  DisableTrigger();
}

}  // namespace rb
